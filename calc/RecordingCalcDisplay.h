#pragma once
// A display for tests: keeps the last text of every progress label and the labels redrawn.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "calc/CalcDisplay.h"

struct RecordingCalcDisplay : CalcDisplay {
  std::array<std::string, 14> Labels{};
  std::vector<std::pair<int, std::string>> Redrawn;  // labels asked to show at once, in order
  std::vector<std::pair<int, std::string>> History;  // every text written, in order
  int EditAcierCalls = 0, EditAcier2Calls = 0, ListeErreursCalls = 0;
  bool AnswerDessiner = false;  // what the error list answers
  std::vector<std::pair<int, std::string>> Ecartees;  // spans left out, with their reasons
  std::vector<std::string> Projets_Ecartes;            // runs refused as a whole

  void StaticTextCalcul(int index, const std::string& text, bool redraw) override {
    if (index >= 0 && index < static_cast<int>(Labels.size())) Labels[static_cast<std::size_t>(index)] = text;
    History.emplace_back(index, text);
    if (redraw) Redrawn.emplace_back(index, text);
  }
  void EditAcier() override { ++EditAcierCalls; }
  void EditAcier2() override { ++EditAcier2Calls; }
  bool ListeErreurs() override {
    ++ListeErreursCalls;
    return AnswerDessiner;
  }
  void Poutre_Ecartee(int numero, const std::string& raison) override { Ecartees.emplace_back(numero, raison); }
  void Projet_Ecarte(const std::string& raison) override { Projets_Ecartes.push_back(raison); }
};
