#pragma once
// The program's contact details, kept in one place: the main window's links
// and maker line and the footer of every printed page read them from here.

inline constexpr const char* WebSiteAddress = "https://pavora.example.org/";
inline constexpr const char* EMailAddress = "author@pavora.example.org";
inline constexpr const char* MakerLine = "Разработчик программы: Tolvane";
