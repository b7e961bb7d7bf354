// Doubles of the school-life services above this folder that the pupil,
// medical and sanction links call, each written straight in its table: a
// medical record's creation, a pupil's record, a sanction's suspension and
// dates (the end recomputed from the start, the days and the suspended
// days the sanction revokes), the meetings of a class brought up to date
// (noted; a class named Refusee refused).
#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "database/NetResultat.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/life/ServiceSco_DossierMedical.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_RencontreDirect.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/model/life/TableSco_DossierMedical.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/relations/tests/DoublesCompetencesEssai.h"

namespace tessaron {
namespace essai_vie_scolaire {

class TDossiersMedicauxEssai : public TObjetInterfacable,
                               public TNonApplicable_IServiceDossierMedical {
 public:
  TS_CLASSE(TDossiersMedicauxEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceDossierMedical)
  explicit TDossiersMedicauxEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  void Creer(const UString& ANomMedecin, uint32_t& ANumeroCree) override {
    TypeDossierMedical d;
    // Defaults come first, since filling them in after the doctor's name could overwrite it.
    B->XiDossierMedical()->ValeursParDefaut(d);
    d.NomMedecin = ANomMedecin;
    ANumeroCree = B->XiDossierMedical()->CreerArticle(d);
  }
  TBaseXiSco* B;
};

class TElevesEssai : public TObjetInterfacable, public TNonApplicable_IServiceEleve {
 public:
  TS_CLASSE(TElevesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceEleve)
  explicit TElevesEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  void ModifierDossierMedical(uint32_t ANumeroEleve, uint32_t ANumeroDossierMedical) override {
    // The whole row is reread because Modifier takes a full record; the pupil's other fields go
    // back as they were.
    TypeEleve e = B->XiEleve()->Article(ANumeroEleve);
    e.NumeroDossierMedical = ANumeroDossierMedical;
    B->XiEleve()->Modifier(ANumeroEleve, e);
  }
  TBaseXiSco* B;
};

class TSanctionsEssai : public TObjetInterfacable, public TNonApplicable_IServiceSanction {
 public:
  TS_CLASSE(TSanctionsEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceSanction)
  explicit TSanctionsEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  void ModifierSursis(uint32_t ANumeroSanction, const TypeGenreSursis& ASursis) override {
    TypeSanction s = B->XiSanction()->Article(ANumeroSanction);
    s.Sursis = ASursis;
    B->XiSanction()->Modifier(ANumeroSanction, s);
  }
  // Moves the start and, if asked, derives the end from it; otherwise the stored end stays,
  // whatever the new start. For a start of 45000, 2.5 days and one revoked sanction suspended for
  // 1.5 days, the end is 45000 + 3 - 1 + 2 = 45004.
  void ModifierDateDebut(uint32_t ANumeroSanction, TDateTime ADate,
                         bool ARecalculDateDeFin) override {
    TypeSanction s = B->XiSanction()->Article(ANumeroSanction);
    s.DateDebut = ADate;
    // The start day counts as the first day, hence the - 1: a one-day sanction with nothing
    // revoked ends on the day it starts.
    if (ARecalculDateDeFin)
      s.DateFin =
          TDateTime(ADate.Valeur + std::ceil(s.NombreDeJours) - 1 + Revoques(ANumeroSanction));
    B->XiSanction()->Modifier(ANumeroSanction, s);
  }
  // Stores the date as given, without comparing it with the start or recomputing anything.
  void ModifierDateFin(uint32_t ANumeroSanction, TDateTime ADate) override {
    TypeSanction s = B->XiSanction()->Article(ANumeroSanction);
    s.DateFin = ADate;
    B->XiSanction()->Modifier(ANumeroSanction, s);
  }
  TBaseXiSco* B;

 private:
  // The suspended days of the earlier sanctions this one revokes.
  double Revoques(uint32_t ASanction) const {
    // Each suspension is rounded up on its own before being added: two of half a day count as 2
    // days, not 1. With no earlier sanction the sum stays 0.
    double r = 0;
    for (uint32_t p : B->XiRelationSanctionSanctionsPrecedentes()->SanctionsPrecedentes(ASanction))
      r += std::ceil(B->XiSanction()->Article(p).DureeSursis);
    return r;
  }
};

class TRencontresDirectEssai : public TObjetInterfacable,
                               public TNonApplicable_IServiceRencontreDirect {
 public:
  TS_CLASSE(TRencontresDirectEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceRencontreDirect)
  explicit TRencontresDirectEssai(TBaseXiSco*) : TObjetInterfacable(true) {}
  void ActualiserDeClassePourSession(uint32_t ANumeroClasse, uint32_t ANumeroSession) override {
    // The refusal comes before the note, so a refused class leaves no pair in Actualisees.
    if (ANumeroClasse == Refusee) throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
    Actualisees.emplace_back(ANumeroClasse, ANumeroSession);
  }
  // Static because InscrireDouble builds the service itself and hands no pointer back to the test.
  // At its initial 0 it refuses only a class numbered 0.
  inline static uint32_t Refusee = 0;
  // Pairs of class and session in call order, repeats included; nothing here empties it.
  inline static std::vector<std::pair<uint32_t, uint32_t>> Actualisees;
};

// The template builds each service from ABase, which is why the meetings double also accepts a
// base although it keeps none.
inline void InscrireDoubles(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase) {
  essai_competences::InscrireDouble<IServiceDossierMedical, TDossiersMedicauxEssai>(AListe, ABase);
  essai_competences::InscrireDouble<IServiceEleve, TElevesEssai>(AListe, ABase);
  essai_competences::InscrireDouble<IServiceSanction, TSanctionsEssai>(AListe, ABase);
  essai_competences::InscrireDouble<IServiceRencontreDirect, TRencontresDirectEssai>(AListe, ABase);
}

}  // namespace essai_vie_scolaire
}  // namespace tessaron
