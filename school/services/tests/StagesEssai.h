// The internships' test kit over the small school: a year from 1 September
// 2025 to 3 July 2026 worked Monday to Friday, a half-board regime (lunch and
// dinner) whose pupils lunch every worked day but Wednesday and never dine,
// a company, and recording doubles of the services of later folders: the
// meal absences (the planned ones kept as a set of pupil, day and meal),
// the pupils' documents and the offers (written in their table). The
// association services are the real ones.
#pragma once

#include <cmath>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/interfaces/life/ServiceSco_DocJointEleve.h"
#include "school/interfaces/life/ServiceSco_OffreDeStage.h"
#include "school/interfaces/life/ServiceSco_SessionDeStage.h"
#include "school/interfaces/life/ServiceSco_SessionDeStageHistorique.h"
#include "school/interfaces/life/ServiceSco_Stage.h"
#include "school/interfaces/life/ServiceSco_SuiviStage.h"
#include "school/interfaces/life/ServiceSco_SujetDeStage.h"
#include "school/interfaces/life/ServiceSco_TypeDeStage.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_ObjetDossier.h"
#include "school/model/life/TableSco_RegimeEleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/structure/tests/EcoleEssai.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {
namespace essai_stages {

using essai_structure::TDouble;
using essai_structure::TEcoleEssai;
using essai_structure::TJournal;

// The month comes first and the year last, the reverse of EncoderDate's order: Date(3, 2) is 2
// March 2026. Dates in the autumn of the school year must pass 2025 explicitly. The result is a
// day count, so adding 0.5 gives noon of that day.
inline double Date(int32_t AMois, int32_t AJour, int32_t AAnnee = 2026) {
  return EncoderDate(AAnnee, AMois, AJour);
}

// A planned meal: pupil, day, meal (0 lunch, 1 dinner).
using TRepas = std::tuple<uint32_t, int32_t, int>;

// Stands in for the meal absences by editing a set that the kit owns; nothing is written in a
// table. The set must outlive the double, which keeps only a pointer to it.
class TAbsencesRepasEssai : public TDouble, public TNonApplicable_IServiceAbsenceRepas {
 public:
  TS_CLASSE(TAbsencesRepasEssai, TDouble)
  TS_INTERFACES(IServiceAbsenceRepas)
  TAbsencesRepasEssai(TBaseXiSco* ABase, TJournal* AJournal, std::set<TRepas>* APrevus)
      : TDouble(ABase, AJournal), P(APrevus) {}
  void CreerSupprimerOuModifierPourEleveNumeroALaDate(uint32_t e, TDateTime d,
                                                      const TypeGenreRepasEleve& g,
                                                      const TypeEtatAbsenceRepas&,
                                                      const TypeGenreActionEtatAbsenceRepas& a,
                                                      bool) override {
    // Truncating drops the time of day, so noon on 12 March and midnight on 12 March share one
    // key. Any meal other than RepasMidi is stored as 1.
    const TRepas r{e, static_cast<int32_t>(std::trunc(d.Valeur)), g == RepasMidi ? 0 : 1};
    // The wording is relied upon: StageTest.cpp puts "Repas+ pupil day 0" in the journal's Echecs
    // to have one meal refused. Noting comes before the set changes, so a call refused here leaves
    // the set as it was.
    J->Noter(std::string(a == tGEAR_Ajoute ? "Repas+ " : "Repas- ") + N(e) + " " +
             std::to_string(std::get<1>(r)) + " " + std::to_string(std::get<2>(r)));
    // Any action other than tGEAR_Ajoute removes the meal. Being a set, it holds a meal once even
    // if two internships of the same pupil ask for it, and a single removal then takes it away for
    // both.
    if (a == tGEAR_Ajoute)
      P->insert(r);
    else
      P->erase(r);
  }

 private:
  std::set<TRepas>* P;
};

class TDocumentsEssai : public TDouble, public TNonApplicable_IServiceDocJointEleve {
 public:
  TS_CLASSE(TDocumentsEssai, TDouble)
  TS_INTERFACES(IServiceDocJointEleve)
  using TDouble::TDouble;
  // Only leaves a trace: GEVS_Stage is noted as "Doc Stage n", any other kind as "Doc Suivi n".
  // The deletion test compares these texts and their order.
  void MAJSurSuppressionEvenementVS(const TypeGenreEvenementVS& g, uint32_t n) override {
    J->Noter("Doc " + std::string(g == GEVS_Stage ? "Stage " : "Suivi ") + N(n));
  }
};

// Offers deleted in the table, their internships left without offer.
class TOffresEssai : public TDouble, public TNonApplicable_IServiceOffreDeStage {
 public:
  TS_CLASSE(TOffresEssai, TDouble)
  TS_INTERFACES(IServiceOffreDeStage)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    for (uint32_t n : t) {
      J->Noter("Offre.Supprimer " + N(n));
      // The internships are detached before the offer is deleted, so none is left pointing to a
      // missing number. The record is changed in a local copy and takes effect only through
      // Modifier.
      for (uint32_t s : B->XiStage()->ListerParOffreDeStage(n)) {
        TypeStage r = B->XiStage()->Article(s);
        r.NumeroOffreDeStage = 0;
        B->XiStage()->Modifier(s, r);
      }
      B->XiOffreDeStage()->Supprimer(n);
    }
    return nullptr;
  }
};

// The registered doubles hold raw pointers to this object's journal and Prevus. A copied kit would
// therefore still record into the original's, so each test builds its own.
class TEcoleStages {
 public:
  TEcoleStages() {
    TBaseXiSco* b = B();
    b->ParametresAnnee()->SetPremiereDate(TDateTime(Date(9, 1, 2025)));
    b->ParametresAnnee()->SetDerniereDate(TDateTime(Date(7, 3)));
    // Monday 2 March 2026 to Sunday 8 March.
    for (int32_t j = 0; j < 7; ++j)
      Jours[j] = b->ParametresGrille()->IndiceJourDeDate(Date(3, 2 + j));
    // Jours must be filled first: it turns a weekday counted from Monday into the grid's own
    // index. Here j from 0 to 4, Monday to Friday, is worked.
    for (int32_t j = 0; j < 7; ++j) b->ParametresGrille()->SetJoursOuvres(Jours[j], j < 5);
    TypeRegimeEleve g;
    b->XiRegimeEleve()->ValeursParDefaut(g);
    g.LibelleLong = u"Demi-pension";
    g.GenreRegime.Inclure(RepasMidi);
    // Dinner is part of the regime although no pupil here takes it, so a dinner planned from the
    // regime alone would show up in Prevus.
    g.GenreRegime.Inclure(RepasSoir);
    Regime = E.Refs.Creer(b->XiRegimeEleve(), g);
    TypeEntreprise c;
    b->XiEntreprise()->ValeursParDefaut(c);
    c.RaisonSociale = u"Atelier";
    Entreprise = E.Refs.Creer(b->XiEntreprise(), c);
    TypeObjetDossier o;
    b->XiObjetDossier()->ValeursParDefaut(o);
    o.Libelle = u"Visite";
    Objet = E.Refs.Creer(b->XiObjetDossier(), o);
    auto* l = &E.Proxies;
    essai_structure::InscrireDouble<IServiceDocJointEleve, TDocumentsEssai>(l, b, &E.Journal);
    essai_structure::InscrireDouble<IServiceOffreDeStage, TOffresEssai>(l, b, &E.Journal);
    // Registered by hand because this double needs a third constructor argument, the set, beside
    // the base and the journal.
    IPtr<IProxyServiceInvocable> p =
        Nouveau<essai_structure::TProxyDouble>(IServiceAbsenceRepas::IID);
    p->SetService(IPtr<IInterface>(Nouveau<TAbsencesRepasEssai>(b, &E.Journal, &Prevus)));
    l->AjouterProxy(p);
  }

  TBaseXiSco* B() { return &*E.Base; }
  // A half-boarder lunching every worked day but Wednesday.
  uint32_t Eleve(const char16_t* ANom) {
    TypeEleve e;
    B()->XiEleve()->ValeursParDefaut(e);
    e.Nom = ANom;
    e.ScolariteActive.NumeroRegimeEleve = Regime;
    for (int32_t j = 0; j < 7; ++j) {
      TypeRepasEleve r;
      if (j != 2) r.Inclure(RepasMidi);
      // Wednesday, j = 2, stores an empty set of meals; the other days store lunch, the weekend
      // included.
      e.RegimeHebdomadaire[static_cast<size_t>(Jours[j])] = r;
    }
    return E.Refs.Creer(B()->XiEleve(), e);
  }
  // A class AEleve is in for the whole year.
  uint32_t Classe(const char16_t* ANom, uint32_t AEleve) {
    TypeClasse c;
    B()->XiClasse()->ValeursParDefaut(c);
    c.Nom = ANom;
    const uint32_t k = E.Refs.Creer(B()->XiClasse(), c);
    TypeRelationRessourceEleve r;
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = k;
    r.NumeroEleve = AEleve;
    // The bounds are read from the year's settings when the class is made; a later change of the
    // year does not move them.
    r.DateDebut = B()->ParametresAnnee()->GetPremiereDate();
    r.DateFin = B()->ParametresAnnee()->GetDerniereDate();
    E.Refs.Creer(B()->XiRelationRessourceEleve(), r);
    return k;
  }
  // The lunches such a pupil is planned away for from ADebut to AFin.
  static std::set<TRepas> Dejeuners(uint32_t AEleve, double ADebut, double AFin) {
    std::set<TRepas> r;
    // AFin is included. The callers pass whole days, from 2 to 6 March for instance, which gives
    // four lunches: the 2nd, 3rd, 5th and 6th.
    for (double d = ADebut; d <= AFin; d += 1) {
      // Day 0 is a Saturday: 0 is Monday here.
      const int j = (static_cast<int>(d) + 5) % 7;
      // Day 2 gives (2 + 5) % 7 = 0, a Monday, and day 4 gives 2, the Wednesday left out. Only the
      // weekday counts: a public holiday in the range is still expected as a lunch.
      if (j < 5 && j != 2) r.insert({AEleve, static_cast<int32_t>(d), 0});
    }
    return r;
  }
  uint32_t Session(const char16_t* ALibelle, const TIntervalDatetimeDynArray& ADates) {
    uint32_t n = 0;
    E.Service<IServiceSessionDeStage>()->Creer(ALibelle, n);
    // The dates are passed in the order given, which lets a test store May before March and check
    // the sorting.
    E.Service<IServiceSessionDeStage>()->ModifierDates(n, ADates);
    return n;
  }
  uint32_t Historique(const char16_t* ALibelle) {
    uint32_t n = 0;
    E.Service<IServiceSessionDeStageHistorique>()->Creer(ALibelle, Type(), 2024, n);
    return n;
  }
  uint32_t Type() {
    // Created on first use and then shared by every past session of the kit; 0 means not created
    // yet.
    if (FType == 0) E.Service<IServiceTypeDeStage>()->Creer(u"Observation", FType);
    return FType;
  }
  // The internship's periods, the earliest end first.
  std::vector<std::pair<double, double>> Periodes(uint32_t AStage) {
    std::vector<std::pair<double, double>> r;
    TXiDatesStage* t = B()->XiDatesStage();
    // Inserting at the front reverses the table's list, so the earliest end comes first only as
    // long as ListerParStage gives the latest end first.
    for (uint32_t n : t->ListerParStage(AStage))
      r.insert(r.begin(), {t->Article(n).DateDebut.Valeur, t->Article(n).DateFin.Valeur});
    return r;
  }

  TEcoleEssai E;
  // Changed only through the meal double, so it shows what the services asked for.
  std::set<TRepas> Prevus;
  int32_t Jours[7] = {};
  uint32_t Regime = 0, Entreprise = 0, Objet = 0;

 private:
  uint32_t FType = 0;
};

// Neither sorts nor checks the bounds, so a test can build a period that ends before it starts,
// such as 20 to 18 May, and expect its refusal.
inline TIntervalDatetimeDynArray Intervalles(
    std::initializer_list<std::pair<double, double>> AIntervalles) {
  TIntervalDatetimeDynArray r;
  for (const auto& [d, f] : AIntervalles) r.push_back({TDateTime(d), TDateTime(f)});
  return r;
}

}  // namespace essai_stages
}  // namespace tessaron
