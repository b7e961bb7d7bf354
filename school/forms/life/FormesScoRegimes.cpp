// Stored forms of the contribution reasons, pupils' and exit regimes with
// their default records, and the school-life association tables.
#include <cstdint>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/life/FormesScoPunitionsRegimes.h"
#include "school/forms/settings/FormesScoPunitionsRegimesOutils.h"
#include "school/interfaces/life/ServiceSco_RegimeEleve.h"
#include "school/interfaces/life/ServiceSco_RegimeSortie.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/life/TablesScoRencontres.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {

TS_RESOURCESTRING(RS_RegimeDemiPensionnaire, u"DEMI-PENSIONNAIRE");
TS_RESOURCESTRING(RS_RegimeExterne, u"EXTERNE");
TS_RESOURCESTRING(RS_RegimeInterne, u"INTERNE");
TS_RESOURCESTRING(RS_EvenementVSInexistant, u"EvenementVS inexistant");

void TNetRaisonNonCotisationMutuelle::DeclarerReferences(std::vector<TReferenceStockee>&) {}
void TNetRegimeEleve::DeclarerReferences(std::vector<TReferenceStockee>&) {}
void TNetRegimeSortie::DeclarerReferences(std::vector<TReferenceStockee>&) {}

void TNetRelationActeMedicalPassageInfirmerie::DeclarerReferences(
    std::vector<TReferenceStockee>& r) {
  // The stored fields bear the memory names and hold Idents.
  r.push_back(RefPR<TXiPassageInfirmerie>(u"NumeroPassageInfirmerie", u"NumeroPassageInfirmerie"));
  r.push_back(RefPR<TXiActeMedical>(u"NumeroActeMedical", u"NumeroActeMedical"));
}
void TNetRelationBourseEleve::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefPR<TXiBourse>(u"IdentBourse", u"NumeroBourse"));
  r.push_back(RefPR<TXiEleve>(u"IdentEleve", u"NumeroEleve"));
}
void TNetRelationBourseEleveGEP::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefPR<TXiBourse>(u"IdentBourse", u"NumeroBourse"));
  r.push_back(RefPR<TXiEleveGEP>(u"IdentEleveGEP", u"NumeroEleveGEP"));
}
void TNetRelationClasseSessionRencontre::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefPR<TXiClasse>(u"IdentClasse", u"NumeroClasse"));
  r.push_back(RefPR<TXiSessionRencontre>(u"IdentSession", u"NumeroSession"));
}

// Medical links are personal: their conversions never trace a field.
void TNetRelationDossierInfoMedical::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefPR<TXiDossierMedical>(u"IdentDossierMedical", u"NumeroDossierMedical"));
  r.push_back(RefPR<TXiInfoMedicale>(u"IdentInfoMedicale", u"NumeroInfoMedicale"));
}
void TNetRelationDossierInfoMedicalScoAvant24::DeclarerReferences(
    std::vector<TReferenceStockee>& r) {
  r.push_back(RefPR<TXiDossierMedical>(u"IdentDossierMedical", u"NumeroDossierMedical"));
  r.push_back(RefPR<TXiInfoMedicale>(u"IdentInfoMedicale", u"NumeroInfoMedicale"));
}

void TNetRelationEntrepriseMetier::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefPR<TXiEntreprise>(u"IdentEntreprise", u"NumeroEntreprise"));
  r.push_back(RefPR<TXiMetier>(u"IdentMetier", u"NumeroMetier"));
}
void TNetRelationEtablissementLV1::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefPR<TXiEtablissement>(u"IdentEtablissement", u"NumeroEtablissement"));
  r.push_back(RefPR<TXiLV1>(u"IdentLV1", u"NumeroLV1"));
}
void TNetRelationGroupeEleveGEP::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefPR<TXiEleveGEP>(u"IdentEleveGEP", u"NumeroEleveGEP"));
  r.push_back(RefPR<TXiGroupeGEP>(u"IdentGroupeGEP", u"NumeroGroupeGEP"));
}
void TNetRelationMatiereEleveGEP::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefPR<TXiEleveGEP>(u"IdentEleveGEP", u"NumeroEleveGEP"));
  r.push_back(RefPR<TXiMatiereGEP>(u"IdentMatiereGEP", u"NumeroMatiereGEP"));
}
void TNetRelationOptionEtablissement::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefPR<TXiRelationSpecialiteOption>(u"IdentRelationSpecialiteOption",
                                                 u"NumeroRelationSpecialiteOption"));
  r.push_back(RefPR<TXiEtablissement>(u"IdentEtablissement", u"NumeroEtablissement"));
}
void TNetRelationOrientationEtablissement::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefPR<TXiOrientation>(u"IdentOrientation", u"NumeroOrientation"));
  r.push_back(RefPR<TXiEtablissement>(u"IdentEtablissement", u"NumeroEtablissement"));
}
void TNetRelationOrientationNiveau::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefPR<TXiNiveau>(u"IdentNiveau", u"NumeroNiveau"));
  r.push_back(RefPR<TXiOrientation>(u"IdentOrientation", u"NumeroOrientation"));
  r.push_back(RefPR<TXiNature>(u"IdentNature", u"NumeroNature", false));
}
void TNetRelationRencontreMatiere::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefPR<TXiRencontre>(u"IdentRencontre", u"NumeroRencontre"));
  r.push_back(RefPR<TXiMatiere>(u"IdentMatiere", u"NumeroMatiere", false));
  r.push_back(RefPR<TXiMatiere>(u"IdentMatiereUtilisateur", u"NumeroMatiereUtilisateur", false));
}
void TNetRelationRencontreResponsable::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefPR<TXiRencontre>(u"IdentRencontre", u"NumeroRencontre"));
  r.push_back(RefPR<TXiResponsable>(u"IdentResponsable", u"NumeroResponsable"));
}

// --- References by kind.

void TNetRelationDocJointEleveEvenementVS::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefPR<TXiDocJointEleve>(u"IdentDocJointEleve", u"NumeroDocJointEleve"));
}

TXiClientServeur_* TNetRelationDocJointEleveEvenementVS::TableDuGenre(int64_t AGenre, bool&) {
  auto* b = dynamic_cast<TBaseXiSco*>(GetBase());
  if (!b) return nullptr;
  switch (static_cast<TypeGenreEvenementVS>(AGenre)) {
    case GEVS_DossierVS:
      return b->XiDossier();
    case GEVS_Stage:
      return b->XiStage();
    case GEVS_SuiviStage:
      return b->XiSuiviStage();
    case GEVS_Punition:
      return b->XiPunition();
    case GEVS_Sanction:
      return b->XiSanction();
    case GEVS_Dispense:
      return b->XiDispense();
    case GEVS_OrientationEleve:
      return b->XiOrientationEleve();
    case GEVS_AbsenceEleve:
      return b->XiAbsenceEleve();
    case GEVS_Retard:
      return b->XiRetard();
    case GEVS_MemoEleve:
      return b->XiMemoEleve();
  }
  return nullptr;
}

UString TNetRelationDocJointEleveEvenementVS::MessageGenreInexistant() const {
  return Charger(RS_EvenementVSInexistant);
}

void TNetRelationObservationIndividu::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefPR<TXiObservation>(u"IdentObservation", u"NumeroObservation"));
}

TXiClientServeur_* TNetRelationObservationIndividu::TableDuGenre(int64_t AGenre, bool& ASansCible) {
  // An administrative author is nobody in the base.
  ASansCible = AGenre == GIA_Administratif;
  if (AGenre != GIA_Personnel && AGenre != GIA_Professeur) return nullptr;
  return TableDeGenre(GetBase(), InfoType<TypeGenreIndividuAuteur>(), AGenre);
}

UString TNetRelationObservationIndividu::MessageGenreInexistant() const {
  return Charger(RS_IndividuInexistant);
}

// --- Default regimes.

namespace {

// The three pupils' regimes, only in a table that was empty.
class TGestionnaireArticlesInitiauxRegimeEleve : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CompleterTableVide(int32_t ANbArticlesAvant) override {
    TXiRegimeEleve* t = FBaseXiSco->XiRegimeEleve();
    if (ANbArticlesAvant != 0 || !t) return;
    const struct {
      const TChaineRessource* Libelle;
      TypeRepasEleve Repas;
      bool Internat;
    } LRegimes[] = {{&RS_RegimeDemiPensionnaire, TypeRepasEleve{RepasMidi}, false},
                    {&RS_RegimeExterne, TypeRepasEleve{}, false},
                    {&RS_RegimeInterne, TypeRepasEleve{RepasMidi, RepasSoir}, true}};
    for (const auto& g : LRegimes) {
      const UString LLibelle = Charger(*g.Libelle);
      if (Chercher(t, LLibelle) != 0) continue;
      try {
        IPtr<IServiceRegimeEleve> s = GetServiceRegimeEleve(FBaseXiSco);
        if (!s)
          throw EInvalidOperation(
              Format(RS_ServiceNonRecense, {IServiceRegimeEleve::IID.VersTexte()}));
        uint32_t n = 0;
        s->Creer(LLibelle, g.Repas, g.Internat, n);
      } catch (...) {
        TracerEchecArticleInitial(t, static_cast<int64_t>(&g - LRegimes),
                                  MessageDe(std::current_exception(), u"?"));
      }
    }
  }

 private:
  static uint32_t Chercher(TXiRegimeEleve* t, const UString& ALibelleLong) {
    TypeRegimeEleve r;
    for (int32_t i = 1; i <= t->NbArticles(); ++i) {
      const uint32_t n = t->NumeroDeRang(i);
      if (t->Lire(n, r) && r.LibelleLong == ALibelleLong) return n;
    }
    return 0;
  }
};

// The empty exit regime, kept by its table.
class TGestionnaireArticlesInitiauxRegimeSortie : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void PreparerArticlesInitiaux(bool ARechercheSeule) override {
    TXiRegimeSortie* t = FBaseXiSco->XiRegimeSortie();
    if (!t) return;
    uint32_t n = 0;
    TypeRegimeSortie r;
    for (int32_t i = 1; i <= t->NbArticles() && n == 0; ++i) {
      const uint32_t m = t->NumeroDeRang(i);
      if (t->Lire(m, r) && r.Code.empty()) n = m;
    }
    if (n == 0 && !ARechercheSeule) {
      try {
        IPtr<IServiceRegimeSortie> s = GetServiceRegimeSortie(FBaseXiSco);
        if (!s)
          throw EInvalidOperation(
              Format(RS_ServiceNonRecense, {IServiceRegimeSortie::IID.VersTexte()}));
        s->Creer(UString(), UString(), n);
      } catch (...) {
        TracerEchecArticleInitial(t, 0, MessageDe(std::current_exception(), u"?"));
        n = 0;
      }
    }
    t->SetRegimeVide(n != 0 && t->ArticleExiste(n) ? n : 0);
    ApresRechercheArticleInitial(ARechercheSeule, n);
  }
};

const TypeVersion KV24PR{24, 0, 0, 0};

}  // namespace

TS_DECLARATION_PR(RaisonNonCotisationMutuelle, u"RAISONNONCOTISATIONMUTUELLE", PartoutPR(KV22PR))
TS_DECLARATION_PR(RelationActeMedicalPassageInfirmerie, u"RELATIONACTEMEDICALPASSAGEINFIRMERIE",
                  PartoutPR(KV22PR))
TS_DECLARATION_PR(RelationBourseEleve, u"RELATIONBOURSEELEVE", PartoutPR(KV24PR))
TS_DECLARATION_PR(RelationBourseEleveGEP, u"RELATIONBOURSEELEVEGEP", PartoutPR(KV24PR))
TS_DECLARATION_PR(RelationClasseSessionRencontre, u"RELATIONCLASSESESSIONRENCONTRE",
                  DepuisProduits(KV20RR, {}, KV20RR))
TS_DECLARATION_PR(RelationDocJointEleveEvenementVS, u"RELATIONDOCJOINTELEVEEVENEMENTVS",
                  PartoutPR(KV24PR))
TS_DECLARATION_PR(RelationEntrepriseMetier, u"RELATIONENTREPRISEMETIER", PartoutPR(KV20RR))
TS_DECLARATION_PR(RelationEtablissementLV1, u"RELATIONETABLISSEMENTLV1",
                  DepuisProduits(KV20RR, KV20RR, {}))
TS_DECLARATION_PR(RelationGroupeEleveGEP, u"RELATIONGROUPEELEVEGEP",
                  DepuisProduits(KV20RR, {}, KV20RR))
TS_DECLARATION_PR(RelationMatiereEleveGEP, u"RELATIONMATIEREELEVEGEP",
                  DepuisProduits(KV20RR, {}, KV20RR))
TS_DECLARATION_PR(RelationObservationIndividu, u"RELATIONOBSERVATIONINDIVIDU", PartoutPR(KV22PR))
TS_DECLARATION_PR(RelationOptionEtablissement, u"RELATIONOPTIONETABLISSEMENT",
                  DepuisProduits(KV20RR, KV20RR, {}))
TS_DECLARATION_PR(RelationOrientationEtablissement, u"RELATIONORIENTATIONETABLISSEMENT",
                  DepuisProduits(KV20RR, KV20RR, {}))
TS_DECLARATION_PR(RelationOrientationNiveau, u"RELATIONORIENTATIONNIVEAU",
                  DepuisProduits(KV20RR, KV20RR, {}))
TS_DECLARATION_PR(RelationRencontreMatiere, u"RELATIONRENCONTREMATIERE", PartoutPR(KV20RR))
TS_DECLARATION_PR(RelationRencontreResponsable, u"RELATIONRENCONTRERESPONSABLE",
                  DepuisProduits(KV20RR, {}, KV20RR))

const TDeclarationTableStockee& DeclarationRegimeEleve() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        RelationPR<TNetRegimeEleve, TXiRegimeEleve>(u"REGIMEELEVE", DepuisProduits(KV20RR, {}, {}));
    r.Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxRegimeEleve>(b);
    };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRegimeSortie() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = RelationPR<TNetRegimeSortie, TXiRegimeSortie>(
        u"REGIMESORTIE", DepuisProduits(KV20RR, {}, TypeVersion({12, 0, 0, 0})));
    r.Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxRegimeSortie>(b);
    };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationDossierInfoMedical() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        RelationPR<TNetRelationDossierInfoMedical, TXiRelationDossierInfoMedical>(
            u"RELATIONDOSSIERINFOMEDICAL",
            DepuisProduits(KV20RR, TypeVersion({16, 0, 0, 0}), TypeVersion({10, 0, 0, 0})));
    r.FormesAnciennes = {
        {TypeVersion{24}, &ConstruireForme<TNetRelationDossierInfoMedicalScoAvant24>}};
    return r;
  }();
  return d;
}

void AjouterDeclarationsPunitionsRegimes(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d : {&DeclarationProgrammationPunition(),
                                            &DeclarationProvenance(),
                                            &DeclarationPublicationSurInternet(),
                                            &DeclarationPunition(),
                                            &DeclarationRaisonNonCotisationMutuelle(),
                                            &DeclarationRegimeEleve(),
                                            &DeclarationRegimeSortie(),
                                            &DeclarationRelationActeMedicalPassageInfirmerie(),
                                            &DeclarationRelationBourseEleve(),
                                            &DeclarationRelationBourseEleveGEP(),
                                            &DeclarationRelationClasseSessionRencontre(),
                                            &DeclarationRelationDocJointEleveEvenementVS(),
                                            &DeclarationRelationDossierInfoMedical(),
                                            &DeclarationRelationEntrepriseMetier(),
                                            &DeclarationRelationEtablissementLV1(),
                                            &DeclarationRelationGroupeEleveGEP(),
                                            &DeclarationRelationMatiereEleveGEP(),
                                            &DeclarationRelationObservationIndividu(),
                                            &DeclarationRelationOptionEtablissement(),
                                            &DeclarationRelationOrientationEtablissement(),
                                            &DeclarationRelationOrientationNiveau(),
                                            &DeclarationRelationRencontreMatiere(),
                                            &DeclarationRelationRencontreResponsable()})
    AListe.push_back(d);
}

}  // namespace tessaron
