# cmake -DQHP=index.qhp -P HelpKeywords.cmake
# Gives each keyword of Doxygen's Qt Help project the identifier Qt Creator
# looks up on F1: the qualified name ("Cellaro::BackColor"). Doxygen 1.9
# makes identifiers unique by appending "_" and the member's anchor
# ("Cellaro::BackColor_a7d1f..."), which no lookup finds; overloads and the
# property of the same name then share one identifier, and the help viewer
# offers their pages to choose from.
file(READ ${QHP} project)
string(REGEX REPLACE " id=\"([^\"]*)_(a[0-9a-f]+)?\"" " id=\"\\1\"" project "${project}")
file(WRITE ${QHP} "${project}")
