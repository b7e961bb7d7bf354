// The meta-subjects service of a base (IServiceMetaMatiere), called by the
// clients, by the subjects service (a subject's default meta-subject, the
// colour a new subject gives it, the sweep of the unused ones), by the
// initial-record creator of the table and by the base's converters. The
// label and the whole record are refused on the predefined and the
// not-designated meta-subjects (unless forced); the colour and the pillar are
// not. A deletion first removes the report-book correspondences and
// teachings and the history records, then moves the subjects to the
// not-designated meta-subject through the subjects service (so their
// grading data follow), then deletes the relations. Rights are checked at
// dispatch. Main thread only.
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_AppreciationAnnuelle.h"
#include "school/interfaces/grading/ServiceSco_CorrespondanceLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_EnseignementLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_Historique.h"
#include "school/interfaces/grading/ServiceSco_RelationExamenScolaireMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_RelationMetaMatiereEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationNiveauMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_RelationProfMetaMatiere.h"
#include "school/interfaces/structure/ServiceSco_Matiere.h"
#include "school/interfaces/structure/ServiceSco_MetaMatiere.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_meta_matiere {

TS_RESOURCESTRING(RS_LibelleMetaMatiereNonDesignee, u"Non désignée");

constexpr auto& MetaMatieres = TableSco<&TBaseXiSco::XiMetaMatiere>;
constexpr auto& Piliers = TableSco<&TBaseXiSco::XiPilierDeCompetence>;

// The whole record, the article's Ident kept; the refusal of the predefined
// ones unless forced.
void ModifierEntier(TAppelDeclare& a) {
  TXiMetaMatiere* t = a.Base->XiMetaMatiere();
  if (!Parametre<bool>(a, u"AForcerModification"))
    TServiceBase::ControlerArticleModifiable(t, a.Numero);
  TypeMetaMatiere r = Parametre<TypeMetaMatiere>(a, u"AMetaMatiere");
  r.Ident = t->Article(a.Numero).Ident;
  t->Modifier(a.Numero, r);
}

// What names the meta-subject, in the order the deletion treats it; the
// subjects go to the not-designated meta-subject (none when it is the one
// deleted) before the relations are deleted.
void LibererMetaMatiere(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t N = a.Numero;
  constexpr auto A = OOT_AnnulerSiErreur;
  auto De = [&](TXiClientServeur_* t) { return ArticlesDontChampVaut(t, u"NumeroMetaMatiere", N); };
  if (auto l = De(B->XiCorrespondanceLivretScolaire()); !l.empty())
    ServiceRequis<IServiceCorrespondanceLivretScolaire>(B)->SupprimerTableau(l, A);
  if (auto l = De(B->XiEnseignementLivretScolaire()); !l.empty())
    for (uint32_t n : l) ServiceRequis<IServiceEnseignementLivretScolaire>(B)->Supprimer(n);
  if (auto l = De(B->XiHistorique()); !l.empty())
    for (uint32_t n : l)
      if (B->XiHistorique()->ArticleExiste(n)) ServiceRequis<IServiceHistorique>(B)->Supprimer(n);
  if (auto l = B->XiMatiere()->ListerMatieresDeMetaMatiere(N); !l.empty()) {
    uint32_t LCible = B->XiMetaMatiere()->GetNumeroNonDesignee();
    if (LCible == N) LCible = 0;
    ServiceRequis<IServiceMatiere>(B)->ModifierMetaMatiereTableau(l, LCible, A);
  }
  if (auto l = De(B->XiRelationNiveauMetaMatiere()); !l.empty())
    for (uint32_t n : l) ServiceRequis<IServiceRelationNiveauMetaMatiere>(B)->Supprimer(n);
  if (auto l = De(B->XiAppreciationAnnuelle()); !l.empty())
    for (uint32_t n : l) ServiceRequis<IServiceAppreciationAnnuelle>(B)->Supprimer(n);
  if (auto l = De(B->XiRelationExamenScolaireMetaMatiere()); !l.empty())
    for (uint32_t n : l) ServiceRequis<IServiceRelationExamenScolaireMetaMatiere>(B)->Supprimer(n);
  if (auto l = De(B->XiRelationProfMetaMatiere()); !l.empty())
    for (uint32_t n : l) ServiceRequis<IServiceRelationProfMetaMatiere>(B)->Supprimer(n);
  if (auto l = De(B->XiRelationMetaMatiereEleve()); !l.empty())
    ServiceRequis<IServiceRelationMetaMatiereEleve>(B)->SupprimerTableau(l, A);
}

// --- The methods outside the pattern.

class TMethodesMetaMatiere : public TObjetInterfacable, public TNonApplicable_IServiceMetaMatiere {
 public:
  TS_CLASSE(TMethodesMetaMatiere, TObjetInterfacable)
  TS_INTERFACES(IServiceMetaMatiere)
  explicit TMethodesMetaMatiere(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void ChercherOuCreerNonDesignee(uint32_t& ANumeroCree) override;
  IPtr<IResultat> SupprimerInutilisees(const TypeOptionOperationTableau& AOption) override;

 private:
  TBaseXiSco* FBase;
};

// By its origin; else the row of that label (case and accents ignored),
// which takes the origin and loses its pillar; else created.
void TMethodesMetaMatiere::ChercherOuCreerNonDesignee(uint32_t& ANumeroCree) {
  TXiMetaMatiere* t = FBase->XiMetaMatiere();
  ANumeroCree = t->GetNumeroNonDesignee();
  if (ANumeroCree != 0) return;
  IPtr<IServiceMetaMatiere> s = ServiceRequis<IServiceMetaMatiere>(FBase);
  const UString LLibelle = Charger(RS_LibelleMetaMatiereNonDesignee);
  ANumeroCree = t->ChercherMetaMatiere(LLibelle, true);
  if (ANumeroCree != 0) {
    TypeMetaMatiere r = t->Article(ANumeroCree);
    r.OrigineCreation = OCMM_Util_NonDesignee;
    r.NumeroPilierDeCompetence = 0;
    s->Modifier(ANumeroCree, r, true);
    return;
  }
  TypeMetaMatiere r;
  t->ValeursParDefaut(r);
  r.Libelle = LLibelle;
  r.OrigineCreation = OCMM_Util_NonDesignee;
  s->CreerSurModele(r, ANumeroCree);
}

// The predefined rows and those something refers to stay.
IPtr<IResultat> TMethodesMetaMatiere::SupprimerInutilisees(
    const TypeOptionOperationTableau& AOption) {
  TXiMetaMatiere* t = FBase->XiMetaMatiere();
  std::vector<uint32_t> LInutilisees;
  for (uint32_t n : t->GetNumerosArticles())
    if (t->PeutSupprimer(n) && !t->EstReference(n)) LInutilisees.push_back(n);
  return ServiceRequis<IServiceMetaMatiere>(FBase)->SupprimerTableau(LInutilisees, AOption);
}

}  // namespace service_meta_matiere

const TDeclarationService& DeclarationServiceMetaMatiere() {
  using enum TypeOperationDeclaree;
  using namespace service_meta_matiere;
  static const TDeclarationService d{
      .Nom = u"TServiceMetaMatiere",
      .Interface = IServiceMetaMatiere::IID,
      .Table = &MetaMatieres,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Modifier",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &ModifierEntier},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"ModifierCouleur",
                      .Genre = Modification,
                      .Champ = u"CouleurMeta",
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierCouleurTableau",
                      .Genre = Modification,
                      .Champ = u"CouleurMeta",
                      .Tableau = true,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierPilierDeCompetence",
                      .Genre = Modification,
                      .Champ = u"NumeroPilierDeCompetence",
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &LibererMetaMatiere},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &LibererMetaMatiere}},
      .Liens = {{u"Creer", u"ANumeroPilierDeCompetence", &Piliers,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierPilierDeCompetence", u"ANumeroPilierDeCompetence", &Piliers,
                 TypeControleLien::ZeroOuExistant},
                {.Methode = u"Modifier",
                 .Parametre = u"AMetaMatiere",
                 .Table = &MetaMatieres,
                 .Enregistrement = true}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesMetaMatiere>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceMetaMatiere);

}  // namespace tessaron
