#include "drawing/model/Objet_Spline.h"

#include "base/Garde.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/model/Geometrie_Polygone_Objets.h"

namespace {

// Second derivatives of the natural cubic spline of one coordinate, unit parameter steps, by
// the tridiagonal elimination without pivoting (the diagonal 4 dominates).
std::vector<double> Derivees_Secondes(const std::vector<double>& c) {
  const auto m = static_cast<std::ptrdiff_t>(c.size()) - 1;
  std::vector<double> d(c.size(), 0.0), r(c.size(), 0.0), M(c.size(), 0.0);
  for (std::ptrdiff_t k = 1; k <= m - 1; ++k) {
    d[k] = 4;
    r[k] = 6 * ((c[k + 1] - c[k]) - (c[k] - c[k - 1]));
  }
  for (std::ptrdiff_t k = 1; k <= m - 2; ++k) {
    r[k + 1] = r[k + 1] - r[k] / d[k];
    d[k + 1] = d[k + 1] - 1 / d[k];
  }
  for (std::ptrdiff_t k = m - 1; k >= 1; --k) M[k] = (r[k] - M[k + 1]) / d[k];
  return M;
}

}  // namespace

std::vector<Point> Objet_Spline::Evalue_Courbe(std::span<const Point> P) {
  if (P.empty()) return {};
  const std::size_t m = P.size() - 1;
  std::vector<double> xs(m + 1), ys(m + 1);
  for (std::size_t k = 0; k <= m; ++k) xs[k] = P[k].x, ys[k] = P[k].y;
  const std::vector<double> Mx = Derivees_Secondes(xs);
  const std::vector<double> My = Derivees_Secondes(ys);

  // 40 samples a segment: its start vertex and 39 inner points, the parameter accumulated
  // by steps of 0.025.
  std::vector<Point> A(40 * m + 1);
  std::size_t i = 0;
  for (std::size_t j = 0; j < m; ++j) {
    A[i++] = P[j];
    double s = static_cast<double>(j);
    for (int k = 1; k <= 39; ++k) {
      s += 0.025;
      const double t = s - static_cast<double>(j);
      const double u = 1 - t;
      const double bt = t * t * t - t, bu = u * u * u - u;
      A[i].x = (xs[j + 1] * t + xs[j] * u) + (Mx[j + 1] * bt + Mx[j] * bu) / 6;
      A[i].y = (ys[j + 1] * t + ys[j] * u) + (My[j + 1] * bt + My[j] * bu) / 6;
      ++i;
    }
  }
  A[40 * m] = P[m];

  // Thinning: a point goes when it lies within 0.1 of the chord from the last point kept to
  // the point after it; the last two points are never tested. Done in one pass into a second
  // list, which is the same walk as removing in place.
  std::vector<Point> K;
  K.reserve(A.size());
  K.push_back(A[0]);
  const std::size_t N = A.size() - 1;
  std::size_t p = 1;
  while (p + 1 < N) {
    const Point& a = K.back();
    const Point& b = A[p];
    const Point& c = A[p + 1];
    if (!Geometrie::Point_In_Line(b.x, b.y, a.x, a.y, c.x, c.y, 0.1)) K.push_back(b);
    ++p;
  }
  for (; p <= N; ++p) K.push_back(A[p]);
  return K;
}

void Objet_Spline::CalculSpline(double /*echelle*/) {
  Garde("Objet_Spline:CalculSpline", [&] {
    LocalPoints = Evalue_Courbe(LPoints);
  });
}

void Objet_Spline::DoMin_Max() {
  Garde("Objet_Spline:DoMin_Max", [&] {
    CalculSpline(1);
    Boite_Des(LocalPoints);
  });
}

void Objet_Spline::DoFichier_Texte2(FluxTexte& flux) {
  Garde("Objet_Spline:Fichier_Texte2", [&] {
    Ecrit_Enregistrement(flux, "9");
  });
}

void Objet_Spline::Dessine(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay,
                           double zoom) {
  Garde("Objet_Spline:Dessine", [&] {
    // Always from the current vertices, whether or not a Min_Max followed their last change.
    CalculSpline(zoom);
    Dessine_Contour(g, LocalPoints, deltax, deltay, zoom);
  });
}

bool Objet_Spline::DoClic_On(double x, double y, double tolerance) {
  return Garde("Objet_Spline:Clic_on", [&] {
    return Touche_Ou_Dedans(LocalPoints, x, y, tolerance, [&] {
      Geometrie::Construc_TabEquaDroite(*this);
      return Geometrie::Point_In_Spline(x, y, *this);
    });
  });
}
