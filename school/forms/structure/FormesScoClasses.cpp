// The stored forms of the classes, constraints, contracts and
// correspondences, with the empty records of the classes and contracts.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/structure/FormesScoClassesCoursOutils.h"
#include "school/forms/structure/FormesScoClassesDisciplines.h"
#include "school/interfaces/people/ServiceSco_RelationClassePP.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_Contrat.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_ContraintesClasse.h"
#include "school/model/structure/TableSco_Contrat.h"
#include "school/model/structure/TableSco_Correspondance.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Filiere.h"
#include "school/model/structure/TableSco_MaquetteReleve.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ErreurRecuperationProfsPrincipaux,
                  u"Erreur à la récupération des professeurs principaux de la classe No %s");

void ReferencesStockeesClasse(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentCalendrierPreferentiel",
               .ChampNumero = u"NumeroCalendrierPreferentiel",
               .Cible = &TXiCalendrier::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentExamenScolaire",
               .ChampNumero = u"NumeroExamenScolaire",
               .Cible = &TXiExamenScolaire::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentFiliere",
               .ChampNumero = u"NumeroFiliere",
               .Cible = &TXiFiliere::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentDivisionGEP",
               .ChampNumero = u"NumeroDivisionGEP",
               .Cible = &TXiDivisionGEP::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentEtablissementBase",
               .ChampNumero = u"NumeroEtablissementBase",
               .Cible = &TXiEtablissementBase::ClasseStatique(),
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentContraintes",
               .ChampNumero = u"NumeroContraintes",
               .Cible = &TXiContraintesClasse::ClasseStatique(),
               .Obligatoire = true});
}

namespace formes_classes {

// The level and the report template are required in mode 1 unless the
// stored class is the empty class; the memory-only flags.
template <class TNet>
void LireClasse(TNetXi& AForme, const TNet& s, TypeClasse& m, IPtr<IErreur>& e, int32_t AMode) {
  const bool LRequis = AMode == 1 && s.OrigineCreation != OCCL_Vide;
  m.NumeroNiveau =
      TraduireIdentEnNumero(Table<TXiNiveau>(AForme), s.IdentNiveau, LRequis, AForme.GetTable(), e);
  m.NumeroMaquetteReleve = TraduireIdentEnNumero(
      Table<TXiMaquetteReleve>(AForme), s.IdentMaquetteReleve, LRequis, AForme.GetTable(), e);
  m.Visible = true;
  if (AMode == 0) m.EstExtraitPostBac = false;
}

}  // namespace formes_classes

// --- TActionPLACreationRelationClassePP

void TActionPLACreationRelationClassePP::Init() {
  TActionPostLectureArticleSco::Init();
  FIdentsNumerosPP.clear();
}

void TActionPLACreationRelationClassePP::SetInfos(uint32_t AIdentNumeroPP1,
                                                  uint32_t AIdentNumeroPP2) {
  FIdentsNumerosPP.push_back(AIdentNumeroPP1);
  FIdentsNumerosPP.push_back(AIdentNumeroPP2);
  Activer();
}

void TActionPLACreationRelationClassePP::Executer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  try {
    TXiProfesseur* LProfesseurs = FBaseXiSco->XiProfesseur();
    for (uint32_t LIdent : FIdentsNumerosPP) {
      if (LIdent == 0) continue;
      // An unknown teacher is skipped silently.
      const uint32_t LProfesseur = LProfesseurs ? LProfesseurs->GetNumeroParIdent(LIdent) : 0;
      if (LProfesseur == 0) continue;
      uint32_t LRelation = 0;
      ServiceRequis<IServiceRelationClassePP>(FBaseXiSco)
          ->Creer(ANumeroArticle, LProfesseur, LRelation);
    }
  } catch (...) {
    AErreur = Nouveau<TErreur>(
        Format(RS_ErreurRecuperationProfsPrincipaux, {DepuisUtf8(std::to_string(ANumeroArticle))}));
  }
}

// --- TNetClasse

void TNetClasse::DeclarerReferences(std::vector<TReferenceStockee>& ARefs) {
  ReferencesStockeesClasse(ARefs);
}

void TNetClasse::ApresConversionDepuisNet(const TypeNetClasse& AStocke, TypeClasse& AMemoire,
                                          IPtr<IErreur>& AErreur, int32_t AMode) {
  formes_classes::LireClasse(*this, AStocke, AMemoire, AErreur, AMode);
}

void TNetClasse::ApresConversionVersNet(const TypeClasse& AMemoire, TypeNetClasse& AStocke,
                                        IPtr<IErreur>& AErreur, uint32_t ANumero, int32_t AMode) {
  const auto* LClasses = dynamic_cast<const TXiClasse*>(GetTable());
  const bool LRequis =
      AMode == 1 && !(LClasses && ANumero != 0 && ANumero == LClasses->NumeroClasseVide());
  AStocke.IdentNiveau = TraduireNumeroEnIdent(formes_classes::Table<TXiNiveau>(*this),
                                              AMemoire.NumeroNiveau, LRequis, GetTable(), AErreur);
  AStocke.IdentMaquetteReleve =
      TraduireNumeroEnIdent(formes_classes::Table<TXiMaquetteReleve>(*this),
                            AMemoire.NumeroMaquetteReleve, LRequis, GetTable(), AErreur);
}

// --- TNetClasseAvant2400

void TNetClasseAvant2400::DeclarerReferences(std::vector<TReferenceStockee>& ARefs) {
  ReferencesStockeesClasse(ARefs);
}

void TNetClasseAvant2400::ApresConversionDepuisNet(const TypeNetClasseAvant2400& AStocke,
                                                   TypeClasse& AMemoire, IPtr<IErreur>& AErreur,
                                                   int32_t AMode) {
  formes_classes::LireClasse(*this, AStocke, AMemoire, AErreur, AMode);
  if (FAction) FAction->SetInfos(AStocke.IdentProfPrincipal, AStocke.IdentProfPrincipal2);
}

void TNetClasseAvant2400::ApresCreationLecture(const void*, uint32_t ANumero, IPtr<IErreur>&,
                                               void* AMemoire) {
  const auto* c = static_cast<const TypeClasse*>(AMemoire);
  if (!c || c->OrigineCreation == OCCL_Vide || c->NumeroNiveau != 0) return;
  // Reports nothing: a refusal leaves the class without level.
  try {
    ServiceRequis<IServiceClasse>(GetBase())->InitialiserNiveau(ANumero, false);
  } catch (...) {
    TracerEchecArticleInitial(GetTable(), ANumero, MessageDe(std::current_exception(), u"?"));
  }
}

namespace formes_classes {

// --- The plain forms.

class TNetContraintesClasse
    : public TNetXiScoType<TypeContraintesClasse, TypeNetContraintesClasse> {
 public:
  TS_CLASSE(TNetContraintesClasse, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

class TNetContrat : public TNetXiScoType<TypeContrat, TypeNetContrat> {
 public:
  TS_CLASSE(TNetContrat, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// IdentQRV is a number of the other product's base, copied as it is.
class TNetCorrespondance : public TNetXiScoType<TypeCorrespondance, TypeNetCorrespondance> {
 public:
  TS_CLASSE(TNetCorrespondance, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// --- The empty records.

// The empty class: the class of origin OCCL_Vide, else the class of empty
// name (given that origin), else a new one.
class TGestionnaireArticlesInitiauxClasse : public TGestionnaireArticlesInitiauxNebrix {
 public:
  TS_CLASSE(TGestionnaireArticlesInitiauxClasse, TGestionnaireArticlesInitiauxNebrix)
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void PreparerArticlesInitiaux(bool ARechercheSeule) override {
    TXiClasse* t = FBaseXiSco->XiClasse();
    if (!t) return;
    uint32_t LVide = 0;
    TypeClasse r;
    for (int32_t i = 1; i <= t->NbArticles() && LVide == 0; ++i) {
      const uint32_t n = t->NumeroDeRang(i);
      if (t->Lire(n, r) && r.OrigineCreation == OCCL_Vide) LVide = n;
    }
    if (LVide == 0) {
      LVide = t->ChercherClasseParNom(u"");
      // A class belongs to the principal establishment and names the standard
      // report layout: without either (its own initial article says why), the
      // empty class waits for the next pass.
      TXiEtablissementBase* LEtablissements = FBaseXiSco->XiEtablissementBase();
      TXiMaquetteReleve* LMaquettes = FBaseXiSco->XiMaquetteReleve();
      const bool LEnAttente =
          (LEtablissements && LEtablissements->GetNumeroEtablissementPrincipal() == 0) ||
          (LMaquettes && LMaquettes->NumeroReleveStandard() == 0);
      try {
        if (LVide == 0 && !ARechercheSeule && !LEnAttente)
          ServiceRequis<IServiceClasse>(FBaseXiSco)->Creer(u"", true, LVide);
        if (LVide != 0 && !ARechercheSeule && t->Lire(LVide, r)) {
          r.OrigineCreation = OCCL_Vide;
          t->DoModifier(LVide, &r);
        }
      } catch (...) {
        TracerEchecArticleInitial(t, OCCL_Vide, MessageDe(std::current_exception(), u"?"));
      }
      if (!t->ArticleExiste(LVide)) LVide = 0;
    }
    t->SetNumeroClasseVide(LVide);
  }
};

class TGestionnaireArticlesInitiauxContrat : public TGestionnaireArticlesInitiauxNebrix {
 public:
  TS_CLASSE(TGestionnaireArticlesInitiauxContrat, TGestionnaireArticlesInitiauxNebrix)
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void PreparerArticlesInitiaux(bool ARechercheSeule) override {
    TXiContrat* t = FBaseXiSco->XiContrat();
    if (!t) return;
    uint32_t LVide = t->GetNumeroParCode(u"");
    if (LVide == 0 && !ARechercheSeule) {
      try {
        ServiceRequis<IServiceContrat>(FBaseXiSco)->Creer(u"", LVide);
      } catch (...) {
        TracerEchecArticleInitial(t, 0, MessageDe(std::current_exception(), u"?"));
        LVide = 0;
      }
      if (!t->ArticleExiste(LVide)) LVide = 0;
    }
    t->SetNumeroContratParDefaut(LVide);
  }
};

}  // namespace formes_classes

// --- Declarations.

const TDeclarationTableStockee& DeclarationClasse() {
  static const TDeclarationTableStockee d = [] {
    auto r = DeclarerTable(u"CLASSE", &TXiClasse::ClasseStatique(), &ConstruireForme<TNetClasse>,
                           {formes_classes::V(20), {}, {}, {}});
    r.FormesAnciennes = {{formes_classes::V(24), &ConstruireForme<TNetClasseAvant2400>}};
    r.Createur = &formes_classes::Createur<formes_classes::TGestionnaireArticlesInitiauxClasse>;
    r.ActionsPostLecture = [](TNetXi& AForme) {
      auto* f = dynamic_cast<TNetClasseAvant2400*>(&AForme);
      if (!f || !dynamic_cast<TBaseXiSco*>(f->GetBase())) return;
      auto a = std::make_unique<TActionPLACreationRelationClassePP>(f->GetBase());
      f->SetActionProfsPrincipaux(a.get());
      f->AjouterActionPostLecture(std::move(a));
    };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationContraintesClasse() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"CONTRAINTESCLASSE", &TXiContraintesClasse::ClasseStatique(),
                    &ConstruireForme<formes_classes::TNetContraintesClasse>,
                    {formes_classes::V(20), formes_classes::V(16), formes_classes::V(12), {}});
  return d;
}

const TDeclarationTableStockee& DeclarationContrat() {
  static const TDeclarationTableStockee d = [] {
    auto r = DeclarerTable(u"CONTRAT", &TXiContrat::ClasseStatique(),
                           &ConstruireForme<formes_classes::TNetContrat>,
                           {formes_classes::V(20), {}, formes_classes::V(12), {}});
    r.Createur = &formes_classes::Createur<formes_classes::TGestionnaireArticlesInitiauxContrat>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationCorrespondance() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"CORRESPONDANCE", &TXiCorrespondance::ClasseStatique(),
                    &ConstruireForme<formes_classes::TNetCorrespondance>,
                    {formes_classes::V(20), formes_classes::V(20), {}, {}});
  return d;
}

IPtr<IServiceContrat> GetServiceContrat(const TBaseXi* ABase) {
  return Service<IServiceContrat>(ABase);
}

// The targets of a table's references come before it.
void AjouterDeclarationsClassesDisciplines(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationContraintesClasse(), &DeclarationContrat(), &DeclarationCorrespondance(),
        &DeclarationDisciplineGEP(), &DeclarationDiscipline(), &DeclarationDivisionGEP(),
        &DeclarationClasse()})
    AListe.push_back(d);
}

}  // namespace tessaron
