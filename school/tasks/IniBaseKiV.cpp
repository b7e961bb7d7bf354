/*
 * Holds an ini file in memory as ordered sections of name and value pairs, read and written as
 * Windows-1252 text. Lire fills FSections through Analyser, lookups and edits work on them, and
 * nothing reaches the disk until Ecrire saves what Texte builds. Comments and blank lines are not
 * stored, so reading and then writing a file loses them. DefinirExport and Etablissements keep a
 * numbered list on top of this: a count, then Etab1, Etab2 and so on.
 */
#include "school/tasks/IniBaseKiV.h"

#include <sys/stat.h>

#include <algorithm>

#include "database/FichierReseau.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/noyau/SystemeFichiers.h"

namespace tessaron {

namespace {

// Names compare as the platform's ini files do: ASCII letters without case.
bool MemeNomIni(UStringView a, UStringView b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char16_t x = a[i], y = b[i];
    // Just a to z are folded, so "etab1" equals "ETAB1" but é and É stay different.
    if (x >= u'a' && x <= u'z') x = char16_t(x - 32);
    if (y >= u'a' && y <= u'z') y = char16_t(y - 32);
    if (x != y) return false;
  }
  return true;
}

UString DepuisCp1252Ini(std::string_view t) {
  UString r;
  r.reserve(t.size());
  for (char c : t) r.push_back(Cp1252VersCaractere(uint8_t(c)));
  return r;
}

void VersCp1252Ini(UStringView t, std::string& ASortie) {
  for (char16_t c : t) ASortie.push_back(char(CaractereVersCp1252(c)));
}

// A value or name on one line: no line breaks, no NUL.
UString UneLigneIni(UStringView t) {
  // A break inside a value would be read back as a separate line. Each such character becomes one
  // space, so CR LF gives two.
  UString r(t);
  for (char16_t& c : r)
    if (c == u'\r' || c == u'\n' || c == 0) c = u' ';
  return r;
}

constexpr const char16_t* KNombreEtabIni = u"NbreEtab";
constexpr const char16_t* KCheminBaseIni = u"NomCompletBase";

UString CleEtabIni(int32_t d) {
  return u"Etab" + DepuisUtf8(std::to_string(d));
}

}  // namespace

// Parses into a local list and replaces FSections after the last line has passed, so a refused
// line leaves FSections as it was.
void TIniBaseKiV::Analyser(std::string_view ATexte, const UString& ANomPourMessage) {
  std::vector<TSection> LSections;
  int32_t LLigne = 0;
  size_t p = 0;
  auto Refuser = [&] {
    throw Exception(Format(RS_IniBaseKiVIllisible, {ANomPourMessage, LLigne}));
  };
  while (p < ATexte.size()) {
    size_t f = ATexte.find('\n', p);
    if (f == std::string_view::npos) f = ATexte.size();
    std::string_view l = ATexte.substr(p, f - p);
    p = f + 1;
    ++LLigne;
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    if (l.find('\0') != std::string_view::npos || l.find('\r') != std::string_view::npos) Refuser();
    const UString LTexte = DepuisCp1252Ini(l);
    const UStringView t = Rogner(LTexte);
    if (t.empty() || t[0] == u';') continue;
    if (t[0] == u'[') {
      if (t.back() != u']' || t.size() < 3) Refuser();
      const UString LNom(Rogner(t.substr(1, t.size() - 2)));
      if (LNom.empty()) Refuser();
      LSections.push_back({LNom, {}});
      continue;
    }
    // The first equals sign splits, so "a=b=c" gives the name a and the value b=c. A line without
    // one, with nothing before it, or ahead of the first section is refused.
    const size_t e = t.find(u'=');
    if (e == UStringView::npos || e == 0 || LSections.empty()) Refuser();
    const UString LNom(Rogner(t.substr(0, e)));
    if (LNom.empty()) Refuser();
    auto& v = LSections.back().Valeurs;
    auto i =
        std::find_if(v.begin(), v.end(), [&](const auto& x) { return MemeNomIni(x.first, LNom); });
    // The first of two same names counts, as the platform reads it.
    if (i == v.end()) v.emplace_back(LNom, UString(Rogner(t.substr(e + 1))));
  }
  // Sections of one name join, as the platform reads them.
  FSections.clear();
  // With [A] x=1 followed by [a] x=2 and y=3, the result is one section A with x=1 and y=3: the
  // earlier value wins.
  for (auto& s : LSections) {
    if (TSection* x = Trouver(s.Nom)) {
      for (auto& v : s.Valeurs)
        if (std::none_of(x->Valeurs.begin(), x->Valeurs.end(),
                         [&](const auto& y) { return MemeNomIni(y.first, v.first); }))
          x->Valeurs.push_back(std::move(v));
    } else
      FSections.push_back(std::move(s));
  }
}

// A file whose state cannot be obtained leaves the object empty without an error; one that is
// found but cannot be read raises.
void TIniBaseKiV::Lire(const UString& AFichier) {
  FSections.clear();
  const std::string LChemin = VersUtf8(AFichier);
  struct stat LEtat {};
  if (SystemeFichiers().EtatChemin(LChemin, &LEtat) != 0) return;
  std::string LContenu;
  if (!LireFichierEntier(LChemin, LContenu)) throw EOSError(u"Lecture impossible : " + AFichier);
  Analyser(LContenu, AFichier);
}

std::string TIniBaseKiV::Texte() const {
  std::string r;
  for (const TSection& s : FSections) {
    r += "[";
    VersCp1252Ini(UneLigneIni(s.Nom), r);
    r += "]\r\n";
    for (const auto& [n, v] : s.Valeurs) {
      VersCp1252Ini(UneLigneIni(n), r);
      r += "=";
      VersCp1252Ini(UneLigneIni(v), r);
      r += "\r\n";
    }
    r += "\r\n";
  }
  return r;
}

// The whole text goes to a neighbouring temporary file first, and AFichier is not touched before
// RemplacerFichier, so a failed write leaves the old content. On an Exception the temporary file
// is removed and the error comes out as EOSError naming AFichier.
void TIniBaseKiV::Ecrire(const UString& AFichier) const {
  const std::string t = Texte();
  const UString LTemporaire = AFichier + u".~tmp";
  try {
    IPtr<TFichierReseau> f =
        TFichierReseau::CreerTemporaire(LTemporaire, GOF_LectureEcritureExclusive, {});
    if (!t.empty() && f->GetFlux()->Write(t.data(), int64_t(t.size())) != int64_t(t.size()))
      throw EWriteError(u"Erreur d'écriture du flux");
    f->RemplacerFichier(AFichier, nullptr);
  } catch (const Exception& x) {
    SystemeFichiers().Supprimer(VersUtf8(LTemporaire));
    throw EOSError(Format(u"Impossible d'écrire le fichier %s : %s", {AFichier, x.Message()}));
  }
}

// The pointer leads into FSections, so adding a section can invalidate it; Definir takes its
// pointer again after push_back for that reason.
TIniBaseKiV::TSection* TIniBaseKiV::Trouver(UStringView ASection) {
  for (TSection& s : FSections)
    if (MemeNomIni(s.Nom, ASection)) return &s;
  return nullptr;
}
const TIniBaseKiV::TSection* TIniBaseKiV::Trouver(UStringView ASection) const {
  for (const TSection& s : FSections)
    if (MemeNomIni(s.Nom, ASection)) return &s;
  return nullptr;
}

UString TIniBaseKiV::Valeur(UStringView ASection, UStringView ANom, UStringView ADefaut) const {
  // A name present with an empty value returns that empty text, not ADefaut.
  if (const TSection* s = Trouver(ASection))
    for (const auto& [n, v] : s->Valeurs)
      if (MemeNomIni(n, ANom)) return v;
  return UString(ADefaut);
}

int32_t TIniBaseKiV::Entier(UStringView ASection, UStringView ANom, int32_t ADefaut) const {
  int32_t r = 0;
  return detail::LireEntier(Valeur(ASection, ANom, u""), r) ? r : ADefaut;
}

void TIniBaseKiV::Definir(UStringView ASection, UStringView ANom, UStringView AValeur) {
  TSection* s = Trouver(ASection);
  if (!s) {
    FSections.push_back({UString(ASection), {}});
    s = &FSections.back();
  }
  for (auto& [n, v] : s->Valeurs)
    if (MemeNomIni(n, ANom)) {
      v = AValeur;
      return;
    }
  s->Valeurs.emplace_back(UString(ANom), UString(AValeur));
}

void TIniBaseKiV::Supprimer(UStringView ASection, UStringView ANom) {
  if (TSection* s = Trouver(ASection))
    std::erase_if(s->Valeurs, [&](const auto& x) { return MemeNomIni(x.first, ANom); });
}

void TIniBaseKiV::DefinirExport(UStringView ACible, UStringView ACheminBase,
                                const std::vector<UString>& ALibelles) {
  const UString s = Section(ACible);
  // Read before the count is overwritten, as it tells which old entries to remove. With 5 stored
  // and the labels A, blank, B, this writes Etab1=A, Etab2=B and the count 2, then deletes Etab3
  // to Etab5.
  const int32_t LAncien = Entier(s, KNombreEtabIni, 0);
  Definir(s, KCheminBaseIni, ACheminBase);
  int32_t n = 0;
  for (const UString& l : ALibelles) {
    const UStringView t = Rogner(l);
    if (!t.empty()) Definir(s, CleEtabIni(++n), t);
  }
  Definir(s, KNombreEtabIni, DepuisUtf8(std::to_string(n)));
  for (int32_t d = n + 1; d <= std::min<int32_t>(LAncien, 100000); ++d) Supprimer(s, CleEtabIni(d));
}

std::vector<UString> TIniBaseKiV::Etablissements(UStringView ACible) const {
  const UString s = Section(ACible);
  std::vector<UString> r;
  // The count comes from the stored text, so it is capped at 100000 to bound the loop; a negative
  // one gives an empty list. A missing EtabN yields an empty string, so positions still match the
  // numbers.
  const int32_t n = std::min<int32_t>(Entier(s, KNombreEtabIni, 0), 100000);
  for (int32_t d = 1; d <= n; ++d) r.push_back(Valeur(s, CleEtabIni(d), u""));
  return r;
}

}  // namespace tessaron
