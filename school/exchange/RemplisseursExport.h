// What every filler of the table export shares: a table described once as
// data (its columns: name, kind, length, description, and a value rule per
// column), one generic writer of its rows, and the conversions of grid places
// and durations into minutes.
//
// A column's value rule reads a row (a record of the base, or a row a filler
// builds) and answers a value; an empty value leaves the field blank. Every
// text is written with the code-page flag on, unless its column says
// otherwise; numbers have 0 decimals.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "database/Xi.h"
#include "foundation/noyau/Chaine.h"
#include "school/base/BaseXiSco.h"
#include "school/exchange/ExportTable.h"
#include "school/exchange/TablesExportees.h"
#include "valeurs/Domaine.h"
#include "valeurs/Duree.h"

namespace tessaron {

// The trace where a text cut to its column is journalled.
inline constexpr const char16_t* KTraceTablesExportees = u"TablesExportees";

enum TypeGenreColonneExport : uint8_t { GCE_Num, GCE_Chaine, GCE_Date, GCE_Logique };

// One value of a row: none (the field stays blank), a number, a text, a date
// or a truth.
struct TValeurExport {
  enum TypeGenre : uint8_t { Aucune, Nombre, Texte, Date, Vrai } Genre = Aucune;
  double ValeurNombre = 0;
  UString ValeurTexte;

  static TValeurExport DeNombre(double AValeur) { return {Nombre, AValeur, {}}; }
  static TValeurExport DeTexte(UString AValeur) { return {Texte, 0, std::move(AValeur)}; }
  static TValeurExport DeDate(double AValeur) { return {Date, AValeur, {}}; }
  static TValeurExport DeBooleen(bool AValeur) { return {Vrai, AValeur ? 1.0 : 0.0, {}}; }
  // 1 or 0, for the logical facts of the N columns of length 1.
  static TValeurExport DeLogique(bool AValeur) { return DeNombre(AValeur ? 1 : 0); }
};

template <class R>
using TRegleValeurExport =
    std::function<TValeurExport(const R& ALigne, const TContexteExportTables& AContexte)>;

template <class R>
struct TColonneExport {
  UString Nom;
  TypeGenreColonneExport Genre;
  uint8_t Longueur;
  UString Description;
  // None: the field always stays blank.
  TRegleValeurExport<R> Valeur;
  bool AvecCodePage = true;
};

template <class R>
using TColonnesExport = std::vector<TColonneExport<R>>;

// The fields of one table, added in the columns' order, and the writing of
// one value into the field of a column.
class TChampsTableExportee {
 public:
  struct TChamp {
    UString Nom;
    uint8_t Longueur = 0;
    IPtr<IChampExportNum> Num;
    IPtr<IChampExportChaine> Chaine;
    IPtr<IChampExportDate> Date;
    IPtr<IChampExportBool> Logique;
  };

  // Adds the field of a column and answers its index.
  size_t Ajouter(IExportTable& ATable, const UString& ANom, TypeGenreColonneExport AGenre,
                 uint8_t ALongueur, const UString& ADescription);
  void Ecrire(size_t AIndice, const TValeurExport& AValeur, bool AAvecCodePage);

 private:
  std::vector<TChamp> FChamps;
};

// Adds the columns' fields, starts the table, then writes one record per row
// of AParcourir (which calls its argument for each row, in order) that
// AFiltre keeps (none: every row).
template <class R>
class TEcrivainTableExportee {
 public:
  TEcrivainTableExportee(IExportTable& ATable, const TContexteExportTables& AContexte,
                         const TColonnesExport<R>& AColonnes)
      : FTable(ATable), FContexte(AContexte), FColonnes(AColonnes) {
    for (const TColonneExport<R>& c : FColonnes)
      FChamps.Ajouter(FTable, c.Nom, c.Genre, c.Longueur, c.Description);
    FTable.Commencer();
  }
  void EcrireLigne(const R& ALigne) {
    FTable.NouvelArticle();
    for (size_t i = 0; i < FColonnes.size(); ++i)
      if (FColonnes[i].Valeur)
        FChamps.Ecrire(i, FColonnes[i].Valeur(ALigne, FContexte), FColonnes[i].AvecCodePage);
    FTable.EcrireArticle();
  }

 private:
  IExportTable& FTable;
  const TContexteExportTables& FContexte;
  const TColonnesExport<R>& FColonnes;
  TChampsTableExportee FChamps;
};

// The generic filler: every row of the table in its browse order that
// AFiltre keeps.
template <class T>
void RemplirTableDeBase(IExportTable& ATable, const TContexteExportTables& AContexte,
                        TXiClientServeur<T>& AXi, const TColonnesExport<T>& AColonnes,
                        const std::function<bool(const T&)>& AFiltre = {}) {
  TEcrivainTableExportee<T> e(ATable, AContexte, AColonnes);
  TParcoursIndex p = AXi.DebutParcours();
  for (const T* r = nullptr; AXi.ParcoursSuivant(p, r);)
    if (!AFiltre || AFiltre(*r)) e.EcrireLigne(*r);
}

// --- Value rules.
namespace regles_export {

template <class R>
TRegleValeurExport<R> Ident() {
  return [](const R& r, const TContexteExportTables&) { return TValeurExport::DeNombre(r.Ident); };
}
template <class R, class C>
TRegleValeurExport<R> Nombre(C R::*AChamp) {
  return [AChamp](const R& r, const TContexteExportTables&) {
    return TValeurExport::DeNombre(static_cast<double>(r.*AChamp));
  };
}
template <class R>
TRegleValeurExport<R> Texte(UString R::*AChamp) {
  return [AChamp](const R& r, const TContexteExportTables&) {
    return TValeurExport::DeTexte(r.*AChamp);
  };
}
template <class R, class C>
TRegleValeurExport<R> Date(C R::*AChamp) {
  return [AChamp](const R& r, const TContexteExportTables&) {
    return TValeurExport::DeDate(static_cast<double>(r.*AChamp));
  };
}
template <class R>
TRegleValeurExport<R> Logique(bool R::*AChamp) {
  return [AChamp](const R& r, const TContexteExportTables&) {
    return TValeurExport::DeLogique(r.*AChamp);
  };
}
template <class R>
TRegleValeurExport<R> Booleen(bool R::*AChamp) {
  return [AChamp](const R& r, const TContexteExportTables&) {
    return TValeurExport::DeBooleen(r.*AChamp);
  };
}
// A duration held in days, in minutes rounded.
template <class R>
TRegleValeurExport<R> DureeMinutes(TypeDuree R::*AChamp);
// A constant.
template <class R>
TRegleValeurExport<R> Constante(TValeurExport AValeur) {
  return [AValeur](const R&, const TContexteExportTables&) { return AValeur; };
}
// A reference (an article number of the table AXi answers): the referenced
// record's Ident, 0 when none or dangling.
template <class R, class X>
TRegleValeurExport<R> Reference(uint32_t R::*AChamp, X* (TBaseXiSco::*AXi)() const) {
  return [AChamp, AXi](const R& r, const TContexteExportTables& c) {
    const TXiClientServeur_* t = (c.Base->*AXi)();
    return TValeurExport::DeNombre(t ? t->GetIdent(r.*AChamp) : 0);
  };
}

}  // namespace regles_export

// The minutes of a duration in days, rounded; 0 for one that is not a number.
int32_t DureeEnMinutesExport(TypeDuree ADuree);

template <class R>
TRegleValeurExport<R> regles_export::DureeMinutes(TypeDuree R::*AChamp) {
  return [AChamp](const R& r, const TContexteExportTables&) {
    return TValeurExport::DeNombre(DureeEnMinutesExport(r.*AChamp));
  };
}

// ANombre columns APrefixe1 .. APrefixeN of a kind, length and description,
// the k-th valued by ARegle(row, k).
template <class R>
void AjouterColonnesNumerotees(
    TColonnesExport<R>& AColonnes, const char16_t* APrefixe, int32_t ANombre,
    TypeGenreColonneExport AGenre, uint8_t ALongueur, const UString& ADescription,
    std::function<TValeurExport(const R&, const TContexteExportTables&, int32_t)> ARegle) {
  for (int32_t k = 1; k <= ANombre; ++k) {
    TRegleValeurExport<R> v;
    if (ARegle)
      v = [ARegle, k](const R& r, const TContexteExportTables& c) { return ARegle(r, c, k); };
    AColonnes.push_back(
        {UString(APrefixe) + U(std::to_string(k)), AGenre, ALongueur, ADescription, std::move(v)});
  }
}

// The 52 week columns (N, 3) of a week set: 1 for a week in the set, else 0.
template <class R>
void AjouterColonnesSemaines(
    TColonnesExport<R>& AColonnes, const char16_t* APrefixe, const UString& ADescription,
    std::function<TypeDomaine(const R&, const TContexteExportTables&)> ADomaine) {
  AjouterColonnesNumerotees<R>(AColonnes, APrefixe, KDerniereSemaineDomaine, GCE_Num, 3,
                               ADescription,
                               [ADomaine](const R& r, const TContexteExportTables& c, int32_t k) {
                                 return TValeurExport::DeLogique(ADomaine(r, c).Contient(k));
                               });
}

// --- Minutes.

// The grid as the conversions read it.
struct TGrilleMinutesExport {
  uint32_t PlacesParJour = 0;
  uint32_t PlacesParSemaine = 0;
  int32_t MinutesParPlace = 0;
  // Minutes of a sequence of the grid.
  int32_t MinutesParSequence = 0;
  int32_t DebutJournee = 0;
  // By day index from the grid's first weekday.
  std::array<bool, 7> JoursOuvres{};
  // The grid's first weekday (1 = Sunday .. 7 = Saturday).
  int32_t PremierJourSemaine = 2;

  static TGrilleMinutesExport DeLaBase(const TContexteExportTables& AContexte);
  // The day index of the n-th working day (0 first); -1 when there is none.
  int32_t IndiceJourOuvre(uint32_t ARang) const;
  // The day index of a date's weekday.
  int32_t IndiceJourDeDate(double ADate) const;
};

// A week place in minutes: the day offset of its day x 1440 + its slot x the
// minutes of a place + the start of the day; -1 beyond the week.
int32_t PlaceEnMinutesExport(const TGrilleMinutesExport& AGrille, uint32_t APlace);
// A son's place, relative to its father, in minutes.
int32_t PlaceFilsEnMinutesExport(const TGrilleMinutesExport& AGrille, uint32_t APlace);
// A session time's place in minutes from midnight of the session's first day
// (ADebutSession, a date): n = place div APlacesParJour working days of the
// grid on, + (place mod APlacesParJour) x the minutes of one session place
// (a sequence over APlacesParSequence) + ADebutMinutes. 65535, a session of
// no place per day and a grid without working day give -1.
int32_t PlaceSessionEnMinutesExport(const TGrilleMinutesExport& AGrille, double ADebutSession,
                                    uint32_t APlacesParJour, uint32_t APlacesParSequence,
                                    int32_t ADebutMinutes, uint32_t APlace);
// The minutes of ANombre places of a session of APlacesParSequence.
int32_t PlacesSessionEnMinutesExport(const TGrilleMinutesExport& AGrille,
                                     uint32_t APlacesParSequence, uint32_t ANombre);

}  // namespace tessaron
