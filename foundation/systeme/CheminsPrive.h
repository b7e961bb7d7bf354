// Private helpers of the file, folder, trace and key-store units: the
// conversion of the system's paths (Windows "\" names from peers and files) to
// native paths, the search of a name's real case on a case-sensitive file
// system, and local times as TDateTime. Not for use outside these units.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <ctime>
#include <string>
#include <string_view>

#include "foundation/noyau/Chaine.h"

namespace tessaron::chemins {

// UTF-8 form with "/" separators; the long-path prefixes "\\?\UNC\" and "\\?\"
// are taken off ("\\?\UNC\srv\x" -> "//srv/x"). No case resolution.
std::string Natif(UStringView AChemin);

// The path as the file system writes it: when APath does not exist as given,
// each component that is missing is looked up without regard to case in its
// folder (first entry in listing order); the components that have no match
// are kept as given.
std::string ResoudreCasse(const std::string& AChemin);

// Natif then ResoudreCasse.
std::string Systeme(UStringView AChemin);

// stat of the path as given, else of its real-case form; false when neither exists.
bool EtatSysteme(UStringView AChemin, struct stat& AEtat);

// Names compared as the Windows file systems do: code point by code point
// after simple upper-casing.
bool MemeNomSansCasse(std::string_view a, std::string_view b);
bool MemeNomSansCasse(UStringView a, UStringView b);

// Creates the folder and its missing parents with the given mode; true when
// it exists afterwards.
bool CreerDossiers(const std::string& AChemin, mode_t AMode);

// An instant as a local date-time (days since 30/12/1899).
double VersDateTimeLocal(const struct timespec& AInstant);

// Current local time with its milliseconds.
struct THeureLocale {
  struct tm Champs;
  int Millisecondes;
};
THeureLocale MaintenantLocal();

// A trace line with the values of secrets masked. A name of a secret holds
// one of the words "MotDePasse" (or "mot de passe"), "Password", "Pass",
// "Cle", "Key", "Secret", "Jeton", "Token", "Authorization", "Cookie"... in
// a name written in camel case or with "_", "-" or spaces, in any case. Its
// value becomes "********" in these forms:
// - name "=" or ":" value, the name possibly quoted (JSON): a quoted value
//   to its closing quote (not one escaped by "\"); an unquoted one to the
//   end of its field: the end of the line, one of ",;&)]}", or blanks
//   followed by another "name=" or "name:"; after "Authorization" or
//   "Cookie" ("Set-Cookie"; HTTP headers) to the end of the line;
// - an XML element <name ...>text</name>: its text up to the next tag;
// - the same forms percent-encoded, once or more ("password%3Dx",
//   "mot+de+passe%3Dx", "%22password%22%3A%22x%22", "password%253Dx"): the
//   value then ends at a separator, blank or line end encoded as many times
//   or fewer ("%26" ends the value of "password%3D", not that of "password=").
UString MasquerSecrets(UStringView ALigne);
// True when the name designates a secret (same words).
bool EstNomDeSecret(UStringView ANom);

}  // namespace tessaron::chemins
