#include "school/courses/ImplServiceSco_RelationsCours.h"

#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/ServicesInscrits.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "school/queries/timetable/RequetesVisuEtiquetteCours.h"
#include "service/base/NotificationChgtKIV.h"
#include "service/base/ResultatBase.h"
#include "service/base/SerialisateurNumeroArticle.h"
#include "service/base/ServiceBaseTransactionnel.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_MauvaisStatutCoursSubstitut, u"Relation cours-substitut créée avec mauvais status cours");
TS_RESOURCESTRING(RS_RemplacementJourFerie, u"Impossible de remplacer sur jour férié");

// The causes of cancellation: all of them, all but the public holidays, the
// public holidays alone.
constexpr TypeCausesAnnulationCours KToutesCauses{cacAbsence,         cacManuelle,  cacPourFairePlace,
                                                  cacTemporaire,      cacSubstitut, cacSessionConseil,
                                                  cacConseilDeClasse, cacJourFerie, cacHistorique,
                                                  cacMalveroSuperposition};
constexpr TypeCausesAnnulationCours KCausesHorsFeries = KToutesCauses - TypeCausesAnnulationCours{cacJourFerie};
constexpr TypeCausesAnnulationCours KFeries{cacJourFerie};

TypeDomaine AnneeEntiere() {
  TypeDomaine d;
  d.AjouterIntervalle(1, 52);
  return d;
}

// The weeks 1 to 55 of ADomaine, in increasing order.
std::vector<uint32_t> Semaines(const TypeDomaine& ADomaine) {
  std::vector<uint32_t> r;
  for (int32_t s : ADomaine.ToDynArray()) r.push_back(static_cast<uint32_t>(s));
  return r;
}

bool StatutNormalOuHistorique(TypeStatutCours AStatut) {
  return AStatut == TypeStatutCours::EnseignementNormal || AStatut == TypeStatutCours::EnseignementHistorique;
}

// The timetable marked as changed, when the server keeps the marks.
void MarquerChangementKIV() {
  if (IPtr<INotificationChgtKIV> n = GetNotificationChgtKIV()) n->MarquerChangement(0);
}

}  // namespace

// --- TServiceRelationCoursEtiquette

TServiceRelationCoursEtiquette::TServiceRelationCoursEtiquette(TListeProxiesServicesInvocables* AListe,
                                                               TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase) {}

void TServiceRelationCoursEtiquette::DeclarerProxies() {
  TBaseXiSco* B = FBase;
  RecenserProxy(CreerProxyServiceAssociation(IServiceRelationCoursEtiquette::IID, [B](IInfoServiceInvocable* i) {
    TXiClientServeur_* LRelations = B->XiRelationCoursEtiquette();
    for (const char16_t* m : {u"Creer", u"AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine",
                              u"PropagerEtiquetteDuCoursSurDomaine", u"ChangerEtiquetteDuCours",
                              u"AffecterEtiquettesSemainesSurCours", u"SupprimerSiCoursNonAnnule",
                              u"EtiqueterCoursPourConseilSiPasDeja"})
      DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroCours", B->XiCours());
    DeclarerSerialisateurNumeroArticle(i, u"ChangerEtiquetteDesCours", u"ATableauCours.Elements", B->XiCours());
    DeclarerSerialisateurNumeroArticle(i, u"ChangerEtiquetteDesCoursEtDomaines", u"ACoursEtDomaines.Elements.Numero",
                                       B->XiCours());
    DeclarerSerialisateurNumeroArticle(i, u"ChangerEtiquetteDesCoursEtDomaines",
                                       u"ACoursEtDomainesEnEchec.Elements.Numero", B->XiCours());
    for (const char16_t* m : {u"Creer", u"PropagerEtiquetteDuCoursSurDomaine", u"ChangerEtiquetteDuCours",
                              u"ChangerEtiquetteDesCours", u"ChangerEtiquetteDesCoursEtDomaines"})
      DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroEtiquette", B->XiEtiquetteCours());
    DeclarerSerialisateurNumeroArticle(i, u"AffecterEtiquettesSemainesSurCours", u"ATableauEtiquettes.Elements",
                                       B->XiEtiquetteCours());
    DeclarerSerialisateurNumeroArticle(i, u"Creer", u"ANumeroCree", LRelations);
    DeclarerSerialisateurNumeroArticle(i, u"Supprimer", u"ANumeroRelationCoursEtiquette", LRelations);
    DeclarerSerialisateurNumeroArticle(i, u"SupprimerTableau", u"ATableauRelationsCoursEtiquette.Elements",
                                       LRelations);
  }));
}

void TServiceRelationCoursEtiquette::Creer(uint32_t ANumeroCours, uint32_t ANumeroEtiquette, uint32_t ASemaine,
                                           uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  if (const TypeCours* c = FBase->XiCours()->TrouverArticle(ANumeroCours); c && StatutNormalOuHistorique(c->StatutCours)) {
    // Labelled only where it is cancelled.
    TypeDomaine LAnnulees;
    FBase->RequetesSubstituts()->DomaineAnnulationsCours(ANumeroCours, AnneeEntiere(), LAnnulees, KToutesCauses);
    if (ASemaine > 55 || !LAnnulees.Contient(static_cast<int32_t>(ASemaine))) return;
  }
  TXiRelationCoursEtiquette* t = FBase->XiRelationCoursEtiquette();
  TypeRelationCoursEtiquette r;
  t->ValeursParDefaut(r);
  r.NumeroCours = ANumeroCours;
  r.NumeroEtiquetteCours = ANumeroEtiquette;
  r.Semaine = ASemaine;
  ANumeroCree = t->CreerArticle(r);
  if (t->ArticleExiste(ANumeroCree)) MarquerChangementKIV();
}

void TServiceRelationCoursEtiquette::Supprimer(uint32_t ANumeroRelation) {
  TXiRelationCoursEtiquette* t = FBase->XiRelationCoursEtiquette();
  TCustomXi::VerifierArticleExiste(t, ANumeroRelation, false);
  t->Supprimer(ANumeroRelation);
  MarquerChangementKIV();
}

IPtr<IResultat> TServiceRelationCoursEtiquette::SupprimerTableau(std::span<const uint32_t> ATableau,
                                                                 const TypeOptionOperationTableau& AOption) {
  return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(0), FBase->XiRelationCoursEtiquette(), ATableau,
                            AOption, [&](uint32_t n) { Supprimer(n); });
}

void TServiceRelationCoursEtiquette::ChangerEtiquetteDuCours(uint32_t ANumeroCours, uint32_t ANumeroEtiquette,
                                                             uint32_t ASemaine) {
  TTransactionService LTransaction(*this);
  TCustomXi::VerifierArticleExiste(FBase->XiCours(), ANumeroCours, false);
  TCustomXi::VerifierArticleExiste(FBase->XiEtiquetteCours(), ANumeroEtiquette, false);
  const int32_t LSemaine = ASemaine > 55 ? 0 : static_cast<int32_t>(ASemaine);
  if (uint32_t n = FBase->XiRelationCoursEtiquette()->RelationDuCoursEnSemaine(ANumeroCours, LSemaine)) Supprimer(n);
  // The course's own state may show that text already: no row then.
  TypeDomaine LSemaineSeule;
  if (LSemaine) LSemaineSeule.AjouterSemaine(LSemaine);
  UString LTexteDuCours;
  FBase->RequetesVisuEtiquetteCours()->LibelleEtiquetteDeCoursDefaut(ANumeroCours, LSemaineSeule, false,
                                                                      LTexteDuCours);
  if (FBase->XiEtiquetteCours()->GetRaison(ANumeroEtiquette) != LTexteDuCours) {
    uint32_t LCree = 0;
    Creer(ANumeroCours, ANumeroEtiquette, ASemaine, LCree);
  }
  LTransaction.Terminer();
}

void TServiceRelationCoursEtiquette::ChangerEtiquetteDesCours(std::span<const uint32_t> ATableauCours,
                                                              uint32_t ANumeroEtiquette, uint32_t ASemaine) {
  TTransactionService LTransaction(*this);
  for (uint32_t c : ATableauCours) ChangerEtiquetteDuCours(c, ANumeroEtiquette, ASemaine);
  LTransaction.Terminer();
}

IPtr<IResultat> TServiceRelationCoursEtiquette::ChangerEtiquetteDesCoursEtDomaines(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines, uint32_t ANumeroEtiquette,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec, const TypeOptionOperationTableau& AOption) {
  ACoursEtDomainesEnEchec.clear();
  std::unique_ptr<TTransactionService> LTransaction;
  if (AOption == OOT_AnnulerSiErreur) LTransaction = std::make_unique<TTransactionService>(*this);
  IPtr<IResultat> LResultat = CreerResultatModificationTableauPartielle(0);
  IPtr<IEditionResultatOperationTableau> e = As<IEditionResultatOperationTableau>(LResultat);
  e->SetTable(FBase->XiCours());
  const bool LContinuer = AOption != OOT_AnnulerSiErreur;
  TypeCardinalDomaineDynArray LEchecs;
  try {
    for (const TypeCardinalDomaine& x : ACoursEtDomaines) {
      TypeDomaine LEchouees;
      for (uint32_t s : Semaines(x.Domaine)) {
        try {
          ChangerEtiquetteDuCours(x.Numero, ANumeroEtiquette, s);
        } catch (const Exception& E) {
          e->AjouterException(E, x.Numero, LContinuer);
          LEchouees.AjouterSemaine(static_cast<int32_t>(s));
        }
      }
      if (LEchouees.EstVide())
        e->IncrementerSucces();
      else
        LEchecs.push_back(TypeCardinalDomaine::Create(x.Numero, LEchouees));
    }
  } catch (...) {
    // The pairs of the earlier elements are told, the transaction goes.
    ACoursEtDomainesEnEchec = LEchecs;
    throw;
  }
  ACoursEtDomainesEnEchec = std::move(LEchecs);
  IPtr<IResultat> r;
  e->GetResultatSelonOption(r, AOption);
  if (LTransaction) LTransaction->Terminer();
  return r;
}

void TServiceRelationCoursEtiquette::AffecterEtiquettesSemainesSurCours(uint32_t ANumeroCours,
                                                                        const TypeDomaine& ADomaine,
                                                                        std::span<const uint32_t> ANumerosSemaines,
                                                                        std::span<const uint32_t> ATableauEtiquettes) {
  if (ANumerosSemaines.size() != ATableauEtiquettes.size()) {
    IPtr<IResultat> LRefus = Nouveau<TResultatBaseModificationImpossible>();
    LRefus->CreerException()->Relancer();
  }
  if (!FBase->XiCours()->ArticleExiste(ANumeroCours) || ANumerosSemaines.empty()) return;
  TTransactionService LTransaction(*this);
  for (size_t j = 0; j < ANumerosSemaines.size(); ++j) {
    const uint32_t s = ANumerosSemaines[j];
    if (s <= 55 && ADomaine.Contient(static_cast<int32_t>(s)))
      ChangerEtiquetteDuCours(ANumeroCours, ATableauEtiquettes[j], s);
  }
  LTransaction.Terminer();
}

void TServiceRelationCoursEtiquette::PropagerEtiquetteDuCoursSurDomaine(uint32_t ANumeroCours,
                                                                        uint32_t ANumeroEtiquette,
                                                                        const TypeDomaine& ADomaineAjoute) {
  TTransactionService LTransaction(*this);
  TXiRelationCoursEtiquette* t = FBase->XiRelationCoursEtiquette();
  for (uint32_t s : Semaines(ADomaineAjoute)) {
    if (t->RelationDuCoursEnSemaine(ANumeroCours, static_cast<int32_t>(s))) continue;
    uint32_t LCree = 0;
    Creer(ANumeroCours, ANumeroEtiquette, s, LCree);
  }
  LTransaction.Terminer();
}

void TServiceRelationCoursEtiquette::AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(
    uint32_t ANumeroCours, const TypeDomaine& AAncienDomaine, const TypeDomaine& ANouveauDomaine) {
  const TypeDomaine LAjoute = ANouveauDomaine - AAncienDomaine;
  if (LAjoute.EstVide()) return;
  uint32_t LEtiquette = 0;
  if (FBase->XiRelationCoursEtiquette()->EtiquetteUniqueSurDomaine(ANumeroCours, AAncienDomaine, LEtiquette))
    PropagerEtiquetteDuCoursSurDomaine(ANumeroCours, LEtiquette, LAjoute);
}

void TServiceRelationCoursEtiquette::SupprimerSiCoursNonAnnule(uint32_t ANumeroCours,
                                                               const TypeDomaineHebdomadaire& ADomaine) {
  TypeCours c;
  FBase->XiCours()->LireExistant(ANumeroCours, c);
  if (!StatutNormalOuHistorique(c.StatutCours)) return;
  TypeDomaine LAnnulees;
  FBase->RequetesSubstituts()->DomaineAnnulationsCours(ANumeroCours, AnneeEntiere(), LAnnulees, KCausesHorsFeries);
  const TypeDomaine LSemaines = (c.DomaineCours - LAnnulees) * TypeDomaine(ADomaine);
  const std::vector<uint32_t> LRelations =
      FBase->XiRelationCoursEtiquette()->ListerEtiquetagesDuCoursSurDomaine(ANumeroCours, LSemaines);
  if (!LRelations.empty()) SupprimerTableau(LRelations, OOT_AnnulerSiErreur);
}

void TServiceRelationCoursEtiquette::EtiqueterCoursPourConseilSiPasDeja(uint32_t ANumeroCours,
                                                                        const TypeDomaine& ADomaine) {
  TTransactionService LTransaction(*this);
  TXiRelationCoursEtiquette* t = FBase->XiRelationCoursEtiquette();
  const uint32_t LEtiquette = FBase->XiEtiquetteCours()->GetNumeroStd(OCEC_Pre_AnnuleParConseil);
  for (uint32_t s : Semaines(ADomaine)) {
    if (t->RelationDuCoursEnSemaine(ANumeroCours, static_cast<int32_t>(s))) continue;
    uint32_t LCree = 0;
    Creer(ANumeroCours, LEtiquette, s, LCree);
  }
  LTransaction.Terminer();
}

// --- TServiceRelationCoursSubstitut

TServiceRelationCoursSubstitut::TServiceRelationCoursSubstitut(TListeProxiesServicesInvocables* AListe,
                                                               TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase) {}

void TServiceRelationCoursSubstitut::DeclarerProxies() {
  TBaseXiSco* B = FBase;
  RecenserProxy(CreerProxyServiceAssociation(IServiceRelationCoursSubstitut::IID, [B](IInfoServiceInvocable* i) {
    TXiClientServeur_* LRelations = B->XiRelationCoursSubstitut();
    DeclarerSerialisateurNumeroArticle(i, u"Creer", u"ANumeroCoursNormal", B->XiCours());
    DeclarerSerialisateurNumeroArticle(i, u"Creer", u"ANumeroCoursSubstitut", B->XiCours());
    DeclarerSerialisateurNumeroArticle(i, u"Creer", u"ANumeroCree", LRelations);
    for (const char16_t* m : {u"ModifierDomaine", u"Supprimer"})
      DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroRelationCoursSubstitut", LRelations);
    DeclarerSerialisateurNumeroArticle(i, u"SupprimerTableau", u"ATableauRelationsCoursSubstitut.Elements",
                                       LRelations);
    DeclarerSerialisateurNumeroArticle(i, u"EnleverSubstituts", u"ANumeroCoursNormal", B->XiCours());
    DeclarerSerialisateurNumeroArticle(i, u"EnleverSubstituts", u"ANumeroDeposant", B->XiCours());
  }));
}

void TServiceRelationCoursSubstitut::Creer(uint32_t ANumeroCoursNormal, uint32_t ANumeroCoursSubstitut,
                                           const TypeDomaine& ADomaine, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  TXiCours* LCours = FBase->XiCours();
  TCustomXi::VerifierArticleExiste(LCours, ANumeroCoursNormal, false);
  TCustomXi::VerifierArticleExiste(LCours, ANumeroCoursSubstitut, false);
  if (ADomaine.EstVide()) throw EArgumentInvalide();
  const TypeStatutCours LNormal = LCours->GetStatutCours(ANumeroCoursNormal);
  const TypeStatutCours LSubstitut = LCours->GetStatutCours(ANumeroCoursSubstitut);
  const bool LSubstitutAdmis =
      LSubstitut == TypeStatutCours::EnseignementRemplacement || LSubstitut == TypeStatutCours::EnseignementAnnule ||
      LSubstitut == TypeStatutCours::EnseignementPermanence || LSubstitut == TypeStatutCours::EnseignementHistorique;
  if (!StatutNormalOuHistorique(LNormal) || !LSubstitutAdmis || LNormal == LSubstitut)
    throw EArgumentInvalide(Charger(RS_MauvaisStatutCoursSubstitut));
  if (LSubstitut != TypeStatutCours::EnseignementHistorique) {
    TypeDomaine LFeries;
    FBase->RequetesSubstituts()->DomaineAnnulationsCours(ANumeroCoursNormal, ADomaine, LFeries, KFeries);
    if (!LFeries.EstVide()) throw EAmenagementDomaineFerie::CreateAvecDomaine(LFeries, Charger(RS_RemplacementJourFerie));
  }
  TXiRelationCoursSubstitut* t = FBase->XiRelationCoursSubstitut();
  TypeRelationCoursSubstitut r;
  t->ValeursParDefaut(r);
  r.NumeroCoursNormal = ANumeroCoursNormal;
  r.NumeroCoursSubstitut = ANumeroCoursSubstitut;
  r.Domaine = ADomaine;
  ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationCoursSubstitut::ModifierDomaine(uint32_t ANumeroRelation, const TypeDomaine& ADomaineEnleve,
                                                     const TypeDomaine& ADomaineAjoute) {
  TXiRelationCoursSubstitut* t = FBase->XiRelationCoursSubstitut();
  TCustomXi::VerifierArticleExiste(t, ANumeroRelation, false);
  TypeRelationCoursSubstitut r;
  t->LireExistant(ANumeroRelation, r);
  const TypeDomaine LAncien = r.Domaine;
  const TypeDomaine LNouveau = (LAncien - ADomaineEnleve) + ADomaineAjoute;
  IPtr<IServiceRelationCoursEtiquette> LEtiquettes = ServiceRequis<IServiceRelationCoursEtiquette>(FBase);
  TTransactionService LTransaction(*this);
  if (LNouveau.EstVide()) {
    t->Supprimer(ANumeroRelation);
  } else {
    // The label the normal course carries on every old week goes to the
    // added weeks.
    uint32_t LEtiquette = 0;
    const bool LPropager =
        !ADomaineAjoute.EstVide() &&
        FBase->XiRelationCoursEtiquette()->EtiquetteUniqueSurDomaine(r.NumeroCoursNormal, LAncien, LEtiquette);
    r.Domaine = LNouveau;
    t->Modifier(ANumeroRelation, r);
    if (LPropager) LEtiquettes->PropagerEtiquetteDuCoursSurDomaine(r.NumeroCoursNormal, LEtiquette, ADomaineAjoute);
  }
  LEtiquettes->SupprimerSiCoursNonAnnule(r.NumeroCoursNormal, ADomaineEnleve);
  LTransaction.Terminer();
}

void TServiceRelationCoursSubstitut::Supprimer(uint32_t ANumeroRelation) {
  TXiRelationCoursSubstitut* t = FBase->XiRelationCoursSubstitut();
  TCustomXi::VerifierArticleExiste(t, ANumeroRelation, false);
  TypeRelationCoursSubstitut r;
  t->LireExistant(ANumeroRelation, r);
  IPtr<IServiceRelationCoursEtiquette> LEtiquettes = ServiceRequis<IServiceRelationCoursEtiquette>(FBase);
  t->Supprimer(ANumeroRelation);
  LEtiquettes->SupprimerSiCoursNonAnnule(r.NumeroCoursNormal, r.Domaine);
}

IPtr<IResultat> TServiceRelationCoursSubstitut::SupprimerTableau(std::span<const uint32_t> ATableau,
                                                                 const TypeOptionOperationTableau& AOption) {
  return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(0), FBase->XiRelationCoursSubstitut(), ATableau,
                            AOption, [&](uint32_t n) { Supprimer(n); });
}

void TServiceRelationCoursSubstitut::EnleverSubstituts(uint32_t ANumeroCoursNormal, const TypeDomaine& ADomaine,
                                                       uint32_t ANumeroDeposant) {
  TXiRelationCoursSubstitut* t = FBase->XiRelationCoursSubstitut();
  TXiCours* LCours = FBase->XiCours();
  TTransactionService LTransaction(*this);
  // The substitute service may change the relations: their list is taken
  // first.
  for (uint32_t n : t->ListerRelationsDuCoursNormal(ANumeroCoursNormal)) {
    const TypeRelationCoursSubstitut* r = t->TrouverArticle(n);
    if (!r || LCours->GetStatutCours(r->NumeroCoursSubstitut) == TypeStatutCours::EnseignementHistorique) continue;
    const uint32_t LSubstitut = r->NumeroCoursSubstitut;
    TypeDomaine LDomaine;
    if ((r->Domaine - ADomaine).EstVide())
      LDomaine = AnneeEntiere();
    else if (!r->Domaine.EstDisjoint(ADomaine))
      LDomaine = ADomaine;
    else
      continue;
    // Forcing through locked weeks is the server's own work here, whoever
    // sent the request: the internal facade's form, not the direct
    // service's, whose forcing argument is an administrator's.
    IPtr<IServiceSubstitut> s = ServiceRecense<IServiceSubstitut>(FBase);
    if (!s) throw Exception(Format(RS_ServiceNonRecense, {IServiceSubstitut::IID.VersTexte()}));
    s->EnleverDomaineSubstitutMemeVerrouille(LSubstitut, LDomaine, ANumeroDeposant);
  }
  LTransaction.Terminer();
}

// --- TServiceRelationConseilCoursMaintenu

TServiceRelationConseilCoursMaintenu::TServiceRelationConseilCoursMaintenu(TListeProxiesServicesInvocables* AListe,
                                                                           TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase) {}

void TServiceRelationConseilCoursMaintenu::DeclarerProxies() {
  TBaseXiSco* B = FBase;
  RecenserProxy(
      CreerProxyServiceAssociation(IServiceRelationConseilCoursMaintenu::IID, [B](IInfoServiceInvocable* i) {
        TXiClientServeur_* LRelations = B->XiRelationConseilCoursMaintenu();
        DeclarerSerialisateurNumeroArticle(i, u"Creer", u"ANumeroConseil", B->XiConseilDeClasse());
        DeclarerSerialisateurNumeroArticle(i, u"Creer", u"ANumeroCoursMaintenu", B->XiCours());
        DeclarerSerialisateurNumeroArticle(i, u"Creer", u"ANumeroCree", LRelations);
        DeclarerSerialisateurNumeroArticle(i, u"Supprimer", u"ANumeroRelationConseilCoursMaintenu", LRelations);
        DeclarerSerialisateurNumeroArticle(i, u"SupprimerTableau", u"ATableauRelationsConseilCoursMaintenu.Elements",
                                           LRelations);
      }));
}

void TServiceRelationConseilCoursMaintenu::Creer(uint32_t ANumeroConseil, uint32_t ANumeroCoursMaintenu,
                                                 uint32_t& ANumeroCree) {
  TXiRelationConseilCoursMaintenu* t = FBase->XiRelationConseilCoursMaintenu();
  TypeRelationConseilCoursMaintenu r;
  t->ValeursParDefaut(r);
  r.NumeroConseil = ANumeroConseil;
  r.NumeroCoursMaintenu = ANumeroCoursMaintenu;
  ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationConseilCoursMaintenu::Supprimer(uint32_t ANumeroRelation) {
  TXiRelationConseilCoursMaintenu* t = FBase->XiRelationConseilCoursMaintenu();
  ControlerArticleSupprimable(t, ANumeroRelation);
  t->Supprimer(ANumeroRelation);
}

IPtr<IResultat> TServiceRelationConseilCoursMaintenu::SupprimerTableau(std::span<const uint32_t> ATableau,
                                                                       const TypeOptionOperationTableau& AOption) {
  return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(0), FBase->XiRelationConseilCoursMaintenu(),
                            ATableau, AOption, [&](uint32_t n) { Supprimer(n); });
}

TS_INSCRIRE_SERVICE(TServiceRelationCoursEtiquette);
TS_INSCRIRE_SERVICE(TServiceRelationCoursSubstitut);
TS_INSCRIRE_SERVICE(TServiceRelationConseilCoursMaintenu);

}  // namespace tessaron
