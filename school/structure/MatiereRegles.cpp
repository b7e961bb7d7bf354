/*
 * Reduces subject labels to a small set of keys, fills the dictionary for them and adds packed
 * marks. The dBASE reader is the one piece of shared state, replaced by DefinirLecteurMatieresDbf.
 * RemplirDictMatieres does not consult it: it uses the reader its caller passes, and turns a
 * reading exception into a journal entry.
 */
#include "school/structure/MatiereRegles.h"

#include <sys/stat.h>

#include <initializer_list>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/JournauxEvenements.h"
#include "school/model/structure/TableSco_MetaMatiere.h"

namespace tessaron {

namespace {

bool CommencePar(UStringView ATexte, std::initializer_list<UStringView> AMotifs) {
  for (UStringView m : AMotifs)
    if (ATexte.starts_with(m)) return true;
  return false;
}

bool Contient(UStringView ATexte, std::initializer_list<UStringView> AMotifs) {
  for (UStringView m : AMotifs)
    if (ATexte.find(m) != UStringView::npos) return true;
  return false;
}

// Built on first call, so a reader can be registered even during static initialisation.
TLecteurMatieresDbf& Lecteur() {
  static TLecteurMatieresDbf LLecteur;
  return LLecteur;
}

void Journaliser(const UString& ATexte) {
  if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
    j->AjouterEvenement(u"Base", u"Matieres", 1, ATexte, u"");
}

}  // namespace

UString NormaliserLibelleMatiere(UStringView ALibelle) {
  // Every test below reads ALibelle, not r, so the last match wins: "Français LV1" becomes
  // FRANCAIS, then LV1.
  UString r(Rogner(ALibelle));
  if (CommencePar(ALibelle, {u"FRANCAIS", u"Français", u"Francais", u"français", u"francais"}))
    r = u"FRANCAIS";
  if (CommencePar(ALibelle, {u"MATH", u"Math", u"math"})) r = u"MATHEMATIQUES";
  if (Contient(ALibelle, {u"LV1", u"lv1"})) r = u"LV1";
  if (Contient(ALibelle, {u"LV2", u"lv2"})) r = u"LV2";
  if (Contient(ALibelle, {u"LV3", u"lv3"})) r = u"LV3";
  if (Contient(ALibelle, {u"chimie", u"CHIMIE"})) r = u"PHYSIQUE-CHIMIE";
  if (Contient(ALibelle, {u"techno", u"TECHNO"})) r = u"TECHNOLOGIE";
  return r;
}

UString CodeMatierePredefinie(UStringView ALibelle) {
  return MajusculesLocale(Rogner(ALibelle).substr(0, 6));
}

uint32_t AjouterNotesCompactees(uint32_t A, uint32_t B) {
  // 12.50 is 0x0C32 and 3.75 is 0x034B; they add to 0x0F7D, whose low byte is 125. Adding 156 (256
  // - 100) takes off 100 hundredths and carries one unit: 0x1019, or 16.25.
  uint32_t r = A + B;
  if ((A & 0xFF) + (B & 0xFF) >= 100) r += 156;
  return r;
}

void DefinirLecteurMatieresDbf(TLecteurMatieresDbf ALecteur) {
  Lecteur() = std::move(ALecteur);
}

const TLecteurMatieresDbf& LecteurMatieresDbf() {
  return Lecteur();
}

std::filesystem::path CheminMatieresDbf(const std::filesystem::path& AExecutable) {
  std::filesystem::path d = AExecutable.parent_path();
  const std::filesystem::path n = d.filename();
  if (n == "Win32" || n == "Win64") d = d.parent_path();
  return d / "Matieres.dbf";
}

std::map<UString, UString> RemplirDictMatieres(const std::filesystem::path& AExecutable,
                                               const TLecteurMatieresDbf& ALecteur) {
  std::map<UString, UString> r;
  for (const TMetaMatierePredefinie& p : KMetaMatieresPredefinies) {
    const UString l = Charger(*p.Libelle);
    r.emplace(l, l);
  }
  const std::filesystem::path f = CheminMatieresDbf(AExecutable);
  struct stat LEtat {};
  // An absent file returns silently; only a regular file that cannot be read is journalled.
  if (SystemeFichiers().EtatChemin(f.string(), &LEtat) != 0 || !S_ISREG(LEtat.st_mode)) return r;
  if (!ALecteur) {
    Journaliser(u"Matieres.dbf non lu : aucun lecteur dBASE");
    return r;
  }
  // Filled completely before r is touched again, so a reader that raises halfway adds no partial
  // records.
  std::vector<std::pair<UString, UString>> LEntrees;
  try {
    LEntrees = ALecteur(f);
  } catch (const Exception& x) {
    Journaliser(u"Matieres.dbf illisible : " + x.Message());
    return r;
  } catch (const std::exception& x) {
    Journaliser(u"Matieres.dbf illisible : " + DepuisUtf8(x.what()));
    return r;
  }
  for (const auto& [k, v] : LEntrees)
    if (!v.empty()) r.emplace(k, v);
  return r;
}

}  // namespace tessaron
