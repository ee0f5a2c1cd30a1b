#pragma once
// The calculator speaks Russian whatever the environment says: a fresh
// machine often has only the C.UTF-8 locale, under which Qt's own texts (the
// date picker's month and day names, the fields' context menus, the standard
// buttons) would be English beside the program's Russian ones.

class QCoreApplication;

// Makes Russian the default locale of Qt's widgets and installs Qt's own
// Russian translations (Debian's qt6-translations-l10n) on `app`. False when
// the translations are not installed: Qt's texts then stay English.
bool UseRussianLanguage(QCoreApplication& app);
