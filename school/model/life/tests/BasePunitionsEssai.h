// A base for the tests of the discipline tables: natures, punishments,
// their executions and postponements, with generic tables standing for the
// pupils, staff, teachers and lieux.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/FormatDate.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron::base_punitions_essai {

using base_sco_essai::TXiEssaiSco;

class TBasePunitionsEssai : public TBaseXi {
 public:
  TS_CLASSE(TBasePunitionsEssai, TBaseXi)
  TBasePunitionsEssai() : TBaseXi(0) {}
  void CreerTables() override {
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
    AjouterTable(Reports = CreerNonCompte<TXiReportPunition>(Lieux, Personnels, Professeurs));
    AjouterTable(Programmations = CreerNonCompte<TXiProgrammationPunition>(
                     TCiblesProgrammationPunition{.Lieux = Lieux,
                                                  .Personnels = Personnels,
                                                  .Professeurs = Professeurs,
                                                  .Punitions = Punitions,
                                                  .Reports = Reports}));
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

 protected:
  ~TBasePunitionsEssai() override = default;
};

// The base, freed at the end of the test.
template <class TBase = TBasePunitionsEssai>
class TBasePossedee {
 public:
  TBasePossedee() : FBase(CreerNonCompte<TBase>()) {}
  ~TBasePossedee() { FBase->Detruire(); }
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
  ATable->InitialiserArticle(&r);
  AFiller(r);
  return ATable->CreerArticle(r);
}

inline TDateTime Date(int AAnnee, int AMois, int AJour, double AHeures = 0) {
  return TDateTime(EncoderDate(AAnnee, AMois, AJour) + AHeures / 24.0);
}

}  // namespace tessaron::base_punitions_essai
