// A recording IExportTable for the tests of the table fillers: the columns as
// added, then each record's values as text ("" for a field left blank), the
// columns whose text went without the code-page flag, and the misuses (a
// value outside a record, a column after the start).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/exchange/ExportTable.h"
#include "school/exchange/FichierDBase.h"

namespace tessaron {
namespace essai_export {

struct TColonneEnregistree {
  std::string Nom;
  char Genre;  // N, C, D, L
  int Longueur;
  // 0 for every kind but the numeric one.
  int Decimales;
  std::string Description;
};

// Fields point to their table and the table creates the fields, so one of the two has to be
// declared first.
class TExportTableEnregistree;

// One class serves the four kinds of field; the table hands it out under the interface that fits
// the column. Every setter turns its value into text and passes it to Noter.
class TChampEnregistre : public TObjetInterfacable,
                         public virtual IChampExportDate,
                         public virtual IChampExportBool,
                         public virtual IChampExportChaine,
                         public virtual IChampExportNum {
 public:
  TS_CLASSE(TChampEnregistre, TObjetInterfacable)
  TS_INTERFACES(IChampExportDate, IChampExportBool, IChampExportChaine, IChampExportNum)
  TChampEnregistre(TExportTableEnregistree* ATable, size_t AIndice)
      : TObjetInterfacable(true), FTable(ATable), FIndice(AIndice) {}
  void AffecterDate(double ADate) override { Noter(VersUtf8(TexteDateDBase(ADate, false)), true); }
  void AffecterDateHeure(double ADate) override {
    Noter(VersUtf8(TexteDateDBase(ADate, true)), true);
  }
  // T and F are the recorder's own forms, to be expected by tests whatever a real writer would put
  // in its file.
  void AffecterValeur(bool AValeur) override { Noter(AValeur ? "T" : "F", true); }
  // The only setter that receives the code-page flag from its caller. The others pass true, so
  // only text columns can end up in SansCodePage.
  void AffecterValeur(const UString& AValeur, bool AAvecCodePage) override {
    Noter(VersUtf8(AValeur), AAvecCodePage);
  }
  // The 0 is fixed here: the Decimales of the column is recorded but has no effect on this text.
  void AffecterValeur(double AValeur) override {
    Noter(VersUtf8(TexteNombreDBase(AValeur, 0)), true);
  }

 private:
  void Noter(const std::string& AValeur, bool AAvecCodePage);
  // A plain pointer that owns nothing, so the table must outlive the fields it has handed out.
  TExportTableEnregistree* FTable;
  // An index stays right when the list of columns grows, whereas a pointer into the vector could
  // be left dangling.
  size_t FIndice;
};

class TExportTableEnregistree : public TObjetInterfacable, public virtual IExportTable {
 public:
  TS_CLASSE(TExportTableEnregistree, TObjetInterfacable)
  TS_INTERFACES(IExportTable)
  TExportTableEnregistree() : TObjetInterfacable(true) {}

  std::vector<TColonneEnregistree> Colonnes;
  // One entry per record, with one text per column in the order of Colonnes.
  std::vector<std::vector<std::string>> Lignes;
  std::set<std::string> SansCodePage;
  // Misuses are collected here and don't stop the filler; a test expects this list to be empty.
  std::vector<std::string> Fautes;

  IPtr<IChampExportDate> AjouterChampDate(const UString& ANom, uint8_t ALongueur,
                                          const UString& ADescription) override {
    return Ajouter(ANom, 'D', ALongueur, 0, ADescription);
  }
  IPtr<IChampExportBool> AjouterChampBooleen(const UString& ANom, uint8_t ALongueur,
                                             const UString& ADescription) override {
    return Ajouter(ANom, 'L', ALongueur, 0, ADescription);
  }
  IPtr<IChampExportChaine> AjouterChampChaine(const UString& ANom, uint8_t ALongueur,
                                              const UString& ADescription) override {
    return Ajouter(ANom, 'C', ALongueur, 0, ADescription);
  }
  IPtr<IChampExportNum> AjouterChampNumerique(const UString& ANom, uint8_t ALongueur,
                                              const UString& ADescription,
                                              uint8_t ADecimales) override {
    return Ajouter(ANom, 'N', ALongueur, ADecimales, ADescription);
  }
  // Never goes back to false, so any column added from here on is noted as a misuse.
  void Commencer() override { FCommence = true; }
  // The row gets one blank text for each column known at this moment, which is why columns have to
  // be added before the record is opened.
  void NouvelArticle() override {
    if (!FCommence) Fautes.push_back("article avant Commencer");
    Lignes.emplace_back(Colonnes.size());
    FDansArticle = true;
  }
  // The values are already in the row, so this only closes the record; a value set after it is a
  // misuse.
  void EcrireArticle() override { FDansArticle = false; }
  // Leaves the caller's stream pointer as it was, since tests read the members of the recorder
  // instead.
  void Terminer(IPtr<IFluxImportExport>&) override {}

  // The column's index, or -1.
  int Indice(const std::string& ANom) const {
    // If two columns have the same name, the first one is found.
    for (size_t i = 0; i < Colonnes.size(); ++i)
      if (Colonnes[i].Nom == ANom) return int(i);
    return -1;
  }
  // The value of a column in a row; "?" for a column that is not there.
  std::string Valeur(size_t ALigne, const std::string& ANom) const {
    const int i = Indice(ANom);
    // A row past the end also gives "?", so a wrong row number shows up as a failed comparison and
    // not as a bad read.
    return i < 0 || ALigne >= Lignes.size() ? "?" : Lignes[ALigne][size_t(i)];
  }
  // A column's values, row by row.
  std::vector<std::string> Colonne(const std::string& ANom) const {
    std::vector<std::string> r;
    for (size_t l = 0; l < Lignes.size(); ++l) r.push_back(Valeur(l, ANom));
    return r;
  }
  std::vector<std::string> NomsColonnes() const {
    std::vector<std::string> r;
    for (const auto& c : Colonnes) r.push_back(c.Nom);
    return r;
  }
  // Every value of the table joined, to search for a text.
  std::string Tout() const {
    // The bar after each value keeps a search from matching across the end of one value and the
    // start of the next.
    std::string r;
    for (const auto& l : Lignes)
      for (const auto& v : l) r += v + "|";
    return r;
  }

 private:
  friend class TChampEnregistre;
  IPtr<TChampEnregistre> Ajouter(const UString& ANom, char AGenre, int ALongueur, int ADecimales,
                                 const UString& ADescription) {
    // The misuse is noted but the column is still added, so the filler gets a usable field and
    // runs to its end.
    if (FCommence) Fautes.push_back("colonne après Commencer : " + VersUtf8(ANom));
    Colonnes.push_back({VersUtf8(ANom), AGenre, ALongueur, ADecimales, VersUtf8(ADescription)});
    // The column has just been appended, so it is the last one.
    return Nouveau<TChampEnregistre>(this, Colonnes.size() - 1);
  }
  bool FCommence = false;
  bool FDansArticle = false;
};

// Defined after the table because it uses its members, and inline because several test sources may
// include this header.
inline void TChampEnregistre::Noter(const std::string& AValeur, bool AAvecCodePage) {
  // Without an open record there may be no row at all, so the value is dropped after the misuse is
  // noted.
  if (!FTable->FDansArticle) {
    FTable->Fautes.push_back("valeur hors article : " + FTable->Colonnes[FIndice].Nom);
    return;
  }
  // A second value for the same column in the same record replaces the first.
  FTable->Lignes.back()[FIndice] = AValeur;
  // The name stays in the set even if a later value of the column does have the flag.
  if (!AAvecCodePage) FTable->SansCodePage.insert(FTable->Colonnes[FIndice].Nom);
}

}  // namespace essai_export
}  // namespace tessaron
