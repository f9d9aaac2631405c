// Placeholder so that a library whose folder has no source yet still builds.
