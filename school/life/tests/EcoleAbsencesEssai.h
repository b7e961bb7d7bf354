// The test kit of the absence services: the small school of the structure
// tests (every declared service, the doubles), a class of three pupils, two
// motives besides the one yet to be given, a teacher, Monday to Friday
// worked (Saturday on demand), the model's clock on Wednesday of week 3 at
// noon, a recording double of the meal absences and a recording journal of
// absence operations (or the meal service itself).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/systeme/CvFile.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TableSco_SuiviAbsenceRetard.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAbsenceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/tasks/JournalisationOperationAbsence.h"

namespace tessaron::essai_absences {

using essai_structure::TDouble;
using essai_structure::TJournal;

// The meal absences: each call noted.
class TRepasEssai : public TDouble, public TNonApplicable_IServiceAbsenceRepas {
 public:
  TS_CLASSE(TRepasEssai, TDouble)
  TS_INTERFACES(IServiceAbsenceRepas)
  using TDouble::TDouble;
  void CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(
      uint32_t e, uint32_t d, uint32_t f, bool c) override {
    J->Noter("Repas " + N(e) + " " + N(d) + " " + N(f) + (c ? " +" : " -"));
  }
};

// The journal of absence operations: each entry noted as
// "<operation> <fields...>".
class TJournalAbsencesEssai : public TJournalisationOperationAbsence {
 public:
  TS_CLASSE(TJournalAbsencesEssai, TJournalisationOperationAbsence)
  explicit TJournalAbsencesEssai(std::vector<std::string>* ALignes) : FLignes(ALignes) {}
  std::unique_ptr<TListeFichiers> GetListeStreamJounaux() override { return nullptr; }
  void JournaliserOperationAbsence(TypeOperationAbsence o, uint32_t n) override {
    FLignes->push_back(VersUtf8(TexteOperationAbsence(o)) + " " + std::to_string(n));
  }
  void JournaliserOperationAbsence(TypeOperationAbsence o, std::span<const UString> c) override {
    std::string s = VersUtf8(TexteOperationAbsence(o));
    for (const UString& t : c) s += " " + VersUtf8(t);
    FLignes->push_back(s);
  }
  void EffacerLesJournauxInutiles() override {}
  void JournaliserModificationMode(bool, bool) override {}
  void MettreAJourTimerJournal() override {}
  void FermerJournal() override {}

 private:
  std::vector<std::string>* FLignes;
};

class TEcoleAbsences {
 public:
  // ARepasReels: the meal service itself, else the recording double.
  explicit TEcoleAbsences(bool ARepasReels = false) {
    if (!ARepasReels) {
      IPtr<IProxyServiceInvocable> p =
          Nouveau<essai_structure::TProxyDouble>(IServiceAbsenceRepas::IID);
      p->SetService(IPtr<IInterface>(Nouveau<TRepasEssai>(B(), &E.Journal)));
      E.Proxies.SetProxy(IServiceAbsenceRepas::IID, p);
    }
    TParametresGrille* g = B()->ParametresGrille();
    g->SetJoursOuvres(5, false);
    g->SetPlaceDemiJourneeAbsence(10);
    TXiMotifAbsenceEleve* m = B()->XiMotifAbsenceEleve();
    TypeMotifAbsenceEleve r;
    m->InitialiserMotifPredefini(OCMAE_Expl_MotifNonEncoreConnu, r);
    r.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
    r.Libelle = u"Motif non encore connu";
    Inconnu = m->CreerArticle(r);
    Malade = Motif(u"Malade");
    Famille = Motif(u"Famille");
    TypeProfesseur p;
    B()->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = u"PROF";
    Professeur = E.Refs.Creer(B()->XiProfesseur(), p);
    for (const char16_t* n : {u"ALPHA", u"BETA", u"GAMMA"}) {
      TypeEleve e;
      B()->XiEleve()->ValeursParDefaut(e);
      e.Nom = n;
      Eleves.push_back(E.Refs.Creer(B()->XiEleve(), e));
    }
    B()->AjouterObjetDeClasse(TJournalisationOperationAbsence::ClasseStatique(),
                              CreerNonCompte<TJournalAbsencesEssai>(&Lignes));
    E.Journal.Appels.clear();
  }
  TEcoleAbsences(const TEcoleAbsences&) = delete;
  TEcoleAbsences& operator=(const TEcoleAbsences&) = delete;

  TBaseXiSco* B() { return &*E.Base; }
  IPtr<IServiceAbsenceEleve> S() { return E.Service<IServiceAbsenceEleve>(); }
  TXiAbsenceEleve* T() { return B()->XiAbsenceEleve(); }

  uint32_t Motif(const char16_t* ALibelle, bool ADispense = false) {
    TypeMotifAbsenceEleve r;
    B()->XiMotifAbsenceEleve()->ValeursParDefaut(r);
    r.Libelle = ALibelle;
    r.Code = ALibelle;
    r.Dispense = ADispense;
    return B()->XiMotifAbsenceEleve()->CreerArticle(r);
  }
  // Slot ASlot of day AJour of the year (day 0: Monday of week 1).
  uint32_t Place(int AJour, uint32_t ASlot) {
    return static_cast<uint32_t>(B()->RequetesPlaces()->PremierePlaceAbsolueDeDate(
               TDateTime(B()->ParametresAnnee()->GetPremiereDate().Valeur + AJour))) +
           ASlot;
  }
  uint32_t PlacesParJour() { return B()->ParametresGrille()->Derivees().PlacesParJour; }
  // An absence written straight into the table.
  uint32_t Absence(uint32_t AEleve, uint32_t ADebut, uint32_t AFin, uint32_t AMotif) {
    TypeAbsenceEleve r;
    T()->ValeursParDefaut(r);
    r.NumeroEleve = AEleve;
    r.PlaceDebut = ADebut;
    r.PlaceFin = AFin;
    r.NumeroMotif = AMotif;
    return T()->CreerArticle(r);
  }
  uint32_t Retard(uint32_t AEleve, uint32_t APlace) {
    TypeRetard r;
    B()->XiRetard()->ValeursParDefaut(r);
    r.NumeroEleve = AEleve;
    r.Place = APlace;
    return E.Refs.Creer(B()->XiRetard(), r);
  }
  // The pupil's absences as "debut-fin:motif" in start order ("debut-*"
  // for an open one).
  std::vector<std::string> AbsencesDe(uint32_t AEleve) {
    std::vector<std::string> r;
    for (uint32_t n : T()->ListerParEleve(AEleve)) {
      const TypeAbsenceEleve& a = T()->Article(n);
      r.push_back(std::to_string(a.PlaceDebut) + "-" +
                  (a.PlaceFin == CPlaceFinAbsenceOuverte ? "*" : std::to_string(a.PlaceFin)) + ":" +
                  NomMotif(a.NumeroMotif));
    }
    return r;
  }
  std::string NomMotif(uint32_t m) {
    return m == Malade ? "M" : m == Famille ? "F" : m == Inconnu ? "?" : std::to_string(m);
  }

  essai_structure::TEcoleEssai E;
  // Wednesday of week 3 at noon.
  TSourceHeureCouranteModele Heure{
      [this] { return TDateTime(B()->ParametresAnnee()->GetPremiereDate().Valeur + 16.5); }};
  TSourceAujourdhuiModele Aujourdhui{
      [this] { return TDateTime(B()->ParametresAnnee()->GetPremiereDate().Valeur + 16); }};
  uint32_t Inconnu = 0, Malade = 0, Famille = 0, Professeur = 0;
  std::vector<uint32_t> Eleves;
  std::vector<std::string> Lignes;  // the journal of absence operations
};

}  // namespace tessaron::essai_absences
