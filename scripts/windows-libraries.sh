# Stand-in until the tool's libraries build for Windows.
BuildToolLibraries() { mkdir -p "$1/lib/pkgconfig"; }
