#pragma once

class Clock;
class Database;
class FileChooser;
class Opener;
class Prompter;

// What every screen reaches beyond its own controls: the shared connection and the seams
// to the desktop. The application wires the real ones; tests wire scripted ones.
struct AppServices
{
    Database &db;
    Prompter &prompter;
    Clock &clock;
    Opener &opener;
    FileChooser &fileChooser;
};
