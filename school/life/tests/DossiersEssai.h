// The test kit of the dossiers: a small school base with every declared
// service, recording doubles in place of the services of later subsystems
// (punishments, sanctions, follow-ups, postponements,
// schedulings: each call noted, the rows changed as the
// service would, one call made to fail on demand), and rows made with their
// required references completed.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/life/ServiceSco_ProgrammationPunition.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_ReportPunition.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/interfaces/life/ServiceSco_SuiviStage.h"
#include "school/model/life/TableSco_AbsenceRepas.h"
#include "school/model/life/TableSco_Communication.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/life/TablesScoStages.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_dossiers {

using essai_structure::TDouble;
using essai_structure::TJournal;

// Writes the call's name, then a space and the number for each row: "Sanction.SupprimerTableau"
// with 4 and 7 gives "Sanction.SupprimerTableau 4 7", and an empty list gives the name alone. The
// tests compare this text exactly, both for expected calls and for calls made to fail, so changing
// the format means changing them too.
inline std::string Liste(const char* AAppel, std::span<const uint32_t> ANumeros) {
  std::string s = AAppel;
  for (uint32_t n : ANumeros) s += " " + std::to_string(n);
  return s;
}

// Deletes the rows of ATable, as the owner's array deletion would.
template <class T>
void SupprimerLignes(T* ATable, std::span<const uint32_t> ANumeros) {
  // Rows go one at a time in the order given; an exception leaves the loop and the rows after it
  // are not reached.
  for (uint32_t n : ANumeros) ATable->Supprimer(n);
}

// Only the operations overridden here do something for punishments; the rest of the interface
// comes from TNonApplicable_IServicePunition. The base B and the journal J come through the
// inherited TDouble constructor.
class TPunitionsEssai : public TDouble, public TNonApplicable_IServicePunition {
 public:
  TS_CLASSE(TPunitionsEssai, TDouble)
  TS_INTERFACES(IServicePunition)
  using TDouble::TDouble;
  void CreerSurModele(TypePunition& p, bool, uint32_t AProfesseur, uint32_t& n) override {
    // Noted before the row is written, as in the other noting operations of these doubles: if the
    // journal refuses the call, the table has not been touched. Only the teacher's number goes
    // into the entry.
    J->Noter("Punition.CreerSurModele " + N(AProfesseur));
    n = B->XiPunition()->CreerArticle(p);
  }
  // These three accept the call without a journal entry or a change to the row, so a test cannot
  // observe them.
  void Modifier(uint32_t, TypePunition&) override {}
  void ModifierNature(uint32_t, uint32_t) override {}
  void ModifierRetenueMultiple(uint32_t, bool) override {}
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    // One entry for the whole array, not one per row: a service that deletes two punishments in
    // two calls is told apart from one that deletes them together.
    J->Noter(Liste("Punition.SupprimerTableau", t));
    SupprimerLignes(B->XiPunition(), t);
    return nullptr;
  }
};

class TSanctionsEssai : public TDouble, public TNonApplicable_IServiceSanction {
 public:
  TS_CLASSE(TSanctionsEssai, TDouble)
  TS_INTERFACES(IServiceSanction)
  using TDouble::TDouble;
  void Creer(TypeSanction& s, uint32_t& n) override {
    // The entry carries no number, since the row gets its own only from the creation on the next
    // line.
    J->Noter("Sanction.Creer");
    n = B->XiSanction()->CreerArticle(s);
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    J->Noter(Liste("Sanction.SupprimerTableau", t));
    SupprimerLignes(B->XiSanction(), t);
    return nullptr;
  }
};

class TSuivisStageEssai : public TDouble, public TNonApplicable_IServiceSuiviStage {
 public:
  TS_CLASSE(TSuivisStageEssai, TDouble)
  TS_INTERFACES(IServiceSuiviStage)
  using TDouble::TDouble;
  void Creer(uint32_t AStage, uint32_t AObjet, TDateTime ADate,
             const TypeGenreIndividuAuteur& AGenre, uint32_t AIndividu, uint32_t& n) override {
    // Only the stage and the object are noted, for example "SuiviStage.Creer 3 8"; the date and
    // the author are to be checked on the row.
    J->Noter("SuiviStage.Creer " + N(AStage) + " " + N(AObjet));
    TypeSuiviStage r;
    // The defaults come first and the arguments after, so that each argument wins over its
    // default.
    B->XiSuiviStage()->ValeursParDefaut(r);
    r.NumeroStage = AStage;
    r.NumeroObjetDossier = AObjet;
    r.Date = ADate;
    r.GenreIndividu = AGenre;
    r.NumeroIndividu = AIndividu;
    n = B->XiSuiviStage()->CreerArticle(r);
  }
  void ModifierLieuDossier(uint32_t n, uint32_t l) override {
    J->Noter("SuiviStage.ModifierLieuDossier " + N(n) + " " + N(l));
    // A copy of the row is changed and written back whole, so the other fields keep their values.
    // A place of 0 takes the place off the follow-up.
    TypeSuiviStage r = B->XiSuiviStage()->Article(n);
    r.NumeroLieuDossier = l;
    B->XiSuiviStage()->Modifier(n, r);
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    J->Noter(Liste("SuiviStage.SupprimerTableau", t));
    SupprimerLignes(B->XiSuiviStage(), t);
    return nullptr;
  }
};

class TReportsPunitionEssai : public TDouble, public TNonApplicable_IServiceReportPunition {
 public:
  TS_CLASSE(TReportsPunitionEssai, TDouble)
  TS_INTERFACES(IServiceReportPunition)
  using TDouble::TDouble;
  // Works as the follow-up's change of place does: note, copy the row, replace the place, write it
  // back.
  void ModifierLieu(uint32_t n, uint32_t l) override {
    J->Noter("ReportPunition.ModifierLieu " + N(n) + " " + N(l));
    TypeReportPunition r = B->XiReportPunition()->Article(n);
    r.NumeroLieuDossier = l;
    B->XiReportPunition()->Modifier(n, r);
  }
};

class TProgrammationsPunitionEssai : public TDouble,
                                     public TNonApplicable_IServiceProgrammationPunition {
 public:
  TS_CLASSE(TProgrammationsPunitionEssai, TDouble)
  TS_INTERFACES(IServiceProgrammationPunition)
  using TDouble::TDouble;
  // Creates no row and notes nothing; the caller gets 0 as the number.
  void CreerSurModele(const TypeProgrammationPunition&, uint32_t& n) override { n = 0; }
  void ModifierDureeExecution(uint32_t, const TypeDuree&) override {}
  // Leaves the rows in place and notes nothing, unlike the array deletions of the punishments,
  // sanctions and follow-ups above.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                   const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  void ModifierLieu(uint32_t n, uint32_t l) override {
    J->Noter("ProgrammationPunition.ModifierLieu " + N(n) + " " + N(l));
    TypeProgrammationPunition r = B->XiProgrammationPunition()->Article(n);
    r.NumeroLieuDossier = l;
    B->XiProgrammationPunition()->Modifier(n, r);
  }
};

// A school whose services of later subsystems are the doubles above.
class TEcoleDossiers : public essai_structure::TEcoleEssai {
 public:
  // Runs once the inherited school is built, so its base, journal and proxies already exist. The
  // doubles are registered here, before a test can ask the school for a service, and they share
  // one base and one journal, which keeps the calls to different services in a single record.
  TEcoleDossiers() {
    using essai_structure::InscrireDouble;
    TListeProxiesServicesInvocables* l = &Proxies;
    // The punishments' service declares only some of its operations: the
    // double stands for it whole.
    IPtr<IProxyServiceInvocable> p = Nouveau<essai_structure::TProxyDouble>(IServicePunition::IID);
    // The proxy receives its service before it is registered under the interface's identifier, so
    // it cannot be reached empty.
    p->SetService(IPtr<IInterface>(Nouveau<TPunitionsEssai>(&*Base, &Journal)));
    Proxies.SetProxy(IServicePunition::IID, p);
    // Likewise the sanctions' service.
    IPtr<IProxyServiceInvocable> q = Nouveau<essai_structure::TProxyDouble>(IServiceSanction::IID);
    q->SetService(IPtr<IInterface>(Nouveau<TSanctionsEssai>(&*Base, &Journal)));
    Proxies.SetProxy(IServiceSanction::IID, q);
    // The three remaining services go through the common helper, which receives the list of
    // proxies instead of a proxy built by hand.
    InscrireDouble<IServiceSuiviStage, TSuivisStageEssai>(l, &*Base, &Journal);
    InscrireDouble<IServiceReportPunition, TReportsPunitionEssai>(l, &*Base, &Journal);
    InscrireDouble<IServiceProgrammationPunition, TProgrammationsPunitionEssai>(l, &*Base,
                                                                                &Journal);
  }

  // The school keeps the base; the pointer is good only as long as the school lives.
  TBaseXiSco* B() { return &*Base; }
  // The pupil of the school.
  uint32_t Eleve() { return AbsenceValideEssai(B()).NumeroEleve; }

  // A user's object of that category.
  uint32_t Objet(const char16_t* ALibelle, bool AObligatoire = false,
                 TypeGenreCategorieDossier ACategorie = CD_Comportement) {
    TypeObjetDossier o;
    // Defaults first, then the caller's values. The row is written on the table directly, not
    // through the object's service, so none of that service's own effects take part in the set-up.
    B()->XiObjetDossier()->ValeursParDefaut(o);
    o.Libelle = ALibelle;
    o.DossierObligatoire = AObligatoire;
    o.GenreCategorieDossier = ACategorie;
    return Refs.Creer(B()->XiObjetDossier(), o);
  }
  uint32_t Punition(uint32_t AObjet, TDateTime ADate = 45000) {
    TypePunition p;
    B()->XiPunition()->ValeursParDefaut(p);
    p.NumeroEleve = Eleve();
    p.NumeroObjetDossier = AObjet;
    p.DateDemande = ADate;
    // Set to 0 explicitly, whatever the defaults hold.
    p.NumeroProfesseurDemandeur = 0;
    return Refs.Creer(B()->XiPunition(), p);
  }
  uint32_t AbsenceRepas() {
    TypeAbsenceRepas a;
    a.NumeroEleve = Eleve();
    return Refs.Creer(B()->XiAbsenceRepas(), a);
  }
  // The default date is ten days after the one used for punishments and dossiers, so a date copied
  // from the wrong row can be recognised.
  uint32_t Sanction(uint32_t AObjet, TDateTime ADate = 45010) {
    TypeSanction s;
    B()->XiSanction()->ValeursParDefaut(s);
    s.NumeroEleve = Eleve();
    s.NumeroObjetDossier = AObjet;
    s.DateDemande = ADate;
    return Refs.Creer(B()->XiSanction(), s);
  }
  // The category is a separate argument and is not read from the object: a dossier may carry
  // CD_Social with an object of behaviour, which the purge test uses. A caller who wants the two
  // to agree passes both.
  uint32_t Dossier(uint32_t AObjet, TDateTime ADate = 45000,
                   TypeGenreCategorieDossier ACategorie = CD_Comportement) {
    TypeDossier d;
    B()->XiDossier()->ValeursParDefaut(d);
    d.NumeroObjetDossier = AObjet;
    d.DateDossier = ADate;
    d.GenreCategorieDossier = ACategorie;
    return Refs.Creer(B()->XiDossier(), d);
  }
  // ANumero 0: a row of the genre's table made for it.
  uint32_t Element(uint32_t ADossier, TypeGenreElementDossier AGenre, uint32_t ANumero,
                   bool APublie = false) {
    TypeElementDossier e;
    e.NumeroDossier = ADossier;
    e.GenreElement = AGenre;
    // When 0 is passed, the caller has to read NumeroElement back from the row to know the event,
    // since the number returned is the element's.
    e.NumeroElement = ANumero;
    e.PublicationWeb = APublie;
    return Refs.Creer(B()->XiElementDossier(), e);
  }
};

}  // namespace essai_dossiers
}  // namespace tessaron
