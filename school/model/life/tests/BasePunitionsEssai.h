// A base for the tests of the discipline tables: natures, punishments,
// their executions and postponements, sanctions and their links, dossiers
// with their objects, actors, lieux and elements, with generic tables
// standing for the pupils, staff, teachers, lieux of detention and
// absences.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/FormatDate.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron::base_punitions_essai {

using base_sco_essai::TXiEssaiSco;

// CreerTables fills the member pointers and passes them on as targets to the tables built later;
// DeclarerGenres reads the same pointers to tie kinds to tables. Until CreerTables has run, all of
// them are null.
class TBasePunitionsEssai : public TBaseXi {
 public:
  TS_CLASSE(TBasePunitionsEssai, TBaseXi)
  TBasePunitionsEssai() : TBaseXi(0) {}
  // A target is built before the tables that receive it, since a member read too early would still
  // be null. Punitions, for example, is handed to Programmations and then to Elements, so it
  // precedes both.
  void CreerTables() override {
    // The loop walks the addresses of the members, so assigning through t stores the new table in
    // the member itself.
    for (TXiEssaiSco** t : {&Eleves, &Personnels, &Professeurs, &Lieux})
      AjouterTable(*t = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"}));
    AjouterTable(Objets = CreerNonCompte<TXiObjetDossier>());
    AjouterTable(Natures = CreerNonCompte<TXiNaturePunition>());
    AjouterTable(Punitions =
                     CreerNonCompte<TXiPunition>(TCiblesPunition{.Eleves = Eleves,
                                                                 .Natures = Natures,
                                                                 .ObjetsDossier = Objets,
                                                                 .Personnels = Personnels,
                                                                 .Professeurs = Professeurs}));
    // Lieux, Personnels and Professeurs share one C++ type, so a swap among them would compile and
    // point the reports at the wrong tables.
    AjouterTable(Reports = CreerNonCompte<TXiReportPunition>(Lieux, Personnels, Professeurs));
    AjouterTable(Programmations = CreerNonCompte<TXiProgrammationPunition>(
                     TCiblesProgrammationPunition{.Lieux = Lieux,
                                                  .Personnels = Personnels,
                                                  .Professeurs = Professeurs,
                                                  .Punitions = Punitions,
                                                  .Reports = Reports}));
    AjouterTable(NaturesSanction = CreerNonCompte<TXiNatureSanction>());
    AjouterTable(Structures = CreerNonCompte<TXiStructureAccueil>());
    // Two of the seven targets are null: this base builds no table for them.
    AjouterTable(Sanctions = CreerNonCompte<TXiSanction>(Eleves, nullptr, NaturesSanction, Objets,
                                                         Personnels, nullptr, Structures));
    AjouterTable(Precedentes = CreerNonCompte<TXiRelationSanctionSanctionsPrecedentes>(Sanctions));
    AjouterTable(Absences = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"}));
    AjouterTable(Acteurs = CreerNonCompte<TXiActeurDossier>());
    AjouterTable(LieuxDossier = CreerNonCompte<TXiLieuDossier>());
    AjouterTable(Dossiers = CreerNonCompte<TXiDossier>(Acteurs, Eleves, LieuxDossier, Objets,
                                                       Personnels, Professeurs));
    AjouterTable(Elements = CreerNonCompte<TXiElementDossier>(Dossiers, Punitions, Sanctions));
  }
  // Each entry joins the type information of an enumeration, one of its values and a table, so
  // equal values of two enumerations stay apart. The tables must exist by then, or null pointers
  // would be declared.
  void DeclarerGenres() override {
    GenresAssoc()->Declarer(InfoType<TypeGenreIndividuAuteur>(), int64_t(GIA_Personnel),
                            Personnels);
    GenresAssoc()->Declarer(InfoType<TypeGenreIndividuAuteur>(), int64_t(GIA_Professeur),
                            Professeurs);
    // Absences is not among the targets given to Elements; this entry is what ties it to the kind
    // GE_Absence.
    GenresAssoc()->Declarer(InfoType<TypeGenreElementDossier>(), int64_t(GE_Absence), Absences);
    GenresAssoc()->Declarer(InfoType<TypeGenreElementDossier>(), int64_t(GE_Punition), Punitions);
    GenresAssoc()->Declarer(InfoType<TypeGenreElementDossier>(), int64_t(GE_Sanction), Sanctions);
  }

  TXiEssaiSco* Eleves = nullptr;
  TXiEssaiSco* Personnels = nullptr;
  TXiEssaiSco* Professeurs = nullptr;
  TXiEssaiSco* Lieux = nullptr;
  TXiObjetDossier* Objets = nullptr;
  TXiNaturePunition* Natures = nullptr;
  TXiPunition* Punitions = nullptr;
  TXiReportPunition* Reports = nullptr;
  TXiProgrammationPunition* Programmations = nullptr;
  TXiNatureSanction* NaturesSanction = nullptr;
  TXiStructureAccueil* Structures = nullptr;
  TXiSanction* Sanctions = nullptr;
  TXiRelationSanctionSanctionsPrecedentes* Precedentes = nullptr;
  TXiEssaiSco* Absences = nullptr;
  TXiActeurDossier* Acteurs = nullptr;
  TXiLieuDossier* LieuxDossier = nullptr;
  TXiDossier* Dossiers = nullptr;
  TXiElementDossier* Elements = nullptr;

 protected:
  // Protected, so a test can neither delete the base directly nor put one on the stack;
  // TBasePossedee ends it through Detruire.
  ~TBasePunitionsEssai() override = default;
};

// The base, freed at the end of the test.
template <class TBase = TBasePunitionsEssai>
class TBasePossedee {
 public:
  // Works for any base that can be created without arguments, so another test can hold its own
  // base in the same way.
  TBasePossedee() : FBase(CreerNonCompte<TBase>()) {}
  ~TBasePossedee() { FBase->Detruire(); }
  // Two holders of one pointer would call Detruire on it twice.
  TBasePossedee(const TBasePossedee&) = delete;
  TBasePossedee& operator=(const TBasePossedee&) = delete;
  TBase* operator->() const { return FBase; }

 private:
  TBase* FBase;
};

// A row of the table, prepared by its defaults, then filled by AFiller.
template <class T, class F>
uint32_t Ligne(TXiSco<T>* ATable, F AFiller) {
  T r;
  // Runs before the filler, which would otherwise lose its values; a filler then sets just the
  // fields that matter to its test.
  ATable->InitialiserArticle(&r);
  AFiller(r);
  // Returns the number of the new row. An exception raised for a refused row passes through to the
  // test.
  return ATable->CreerArticle(r);
}

inline TDateTime Date(int AAnnee, int AMois, int AJour, double AHeures = 0) {
  // Hours become a fraction of a day: 18 hours add 18 / 24 = 0.75, and 24 or more run into the
  // next day.
  return TDateTime(EncoderDate(AAnnee, AMois, AJour) + AHeures / 24.0);
}

}  // namespace tessaron::base_punitions_essai
