# The one reverse-DNS id of the program, from the host of its home page
# (https://tavrune.example.org gives org.example.tavrune). It names the
# desktop entry, the icon, the metainfo and the MIME package, and the running
# program gives it as its desktop file name.
string(REGEX REPLACE "^[a-z]+://([^/:]+).*$" "\\1" _tavrune_host "${PROJECT_HOMEPAGE_URL}")
string(REPLACE "." ";" _tavrune_labels "${_tavrune_host}")
list(REVERSE _tavrune_labels)
list(JOIN _tavrune_labels "." TAVRUNE_APP_ID)
set(TAVRUNE_MIME_TYPE "application/x-tavrune-project")
