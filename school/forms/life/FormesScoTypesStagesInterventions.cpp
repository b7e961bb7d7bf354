// The stored forms of the internship types and infirmary intervention types,
// with the initial internship types (protected, the last the standard type)
// and intervention types.
#include "school/forms/life/FormesScoTypesStagesInterventions.h"

#include <cstdint>
#include <iterator>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/structure/FormesScoTrajetSiteZoneOutils.h"
#include "school/interfaces/life/ServiceSco_TypeDeStage.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/life/TablesScoStages.h"

namespace tessaron {

// Binds TYPEDESTAGE and TYPEINTERVENTIONINFIRMERIE to their stored forms and supplies the three
// built-in articles of each. Each declaration ties a table class to the function that builds its
// form and to a Createur, which builds the object whose CreerArticlesInitiaux looks the built-in
// articles up and, unless ARechercheSeule is set, creates those missing. Internship types are
// recognised by the labels below, intervention types by their origin code, so only the latter are
// still found after a renaming.
TS_RESOURCESTRING(RS_TypeStageDomaineProfessionnel, u"Domaine professionnel");
TS_RESOURCESTRING(RS_TypeStageOuvrier, u"Ouvrier");
TS_RESOURCESTRING(RS_TypeStageEnEntreprise, u"En entreprise");
TS_RESOURCESTRING(RS_InterventionBreve, u"Brève");
TS_RESOURCESTRING(RS_InterventionProlongee, u"Prolongée");
TS_RESOURCESTRING(RS_InterventionTemporaire, u"Temporaire");

namespace trajet_site_zone {

// --- TYPEDESTAGE, TYPEINTERVENTIONINFIRMERIE.

class TNetTypeDeStage : public TNetXiScoType<TypeTypeDeStage, TypeNetTypeDeStage> {
 public:
  TS_CLASSE(TNetTypeDeStage, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

class TNetTypeInterventionInfirmerie
    : public TNetXiScoType<TypeTypeInterventionInfirmerie, TypeNetTypeInterventionInfirmerie> {
 public:
  TS_CLASSE(TNetTypeInterventionInfirmerie, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// --- Initial articles.

// "Domaine professionnel", "Ouvrier", "En entreprise": by label only (no
// origin looked up or set), created through the type service in mode 0;
// each one found or created is protected, the last is the standard type.
class TGestionnaireArticlesInitiauxTypeDeStage : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // Since the lookup goes by label, a type renamed by a user no longer matches, and a run that may
  // create adds a new one under the built-in label.
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiTypeDeStage* t = FBaseXiSco->XiTypeDeStage();
    if (!t) return;
    // The order counts: the last entry becomes the standard type, and the position is the number
    // traced on failure. A label appended here would take over as standard type.
    const TChaineRessource* const LLibelles[] = {&RS_TypeStageDomaineProfessionnel,
                                                 &RS_TypeStageOuvrier, &RS_TypeStageEnEntreprise};
    for (size_t k = 0; k < std::size(LLibelles); ++k) {
      const UString LLibelle = Charger(*LLibelles[k]);
      uint32_t n = t->ChercherParLibelle(LLibelle);
      if (n == 0 && !ARechercheSeule) {
        try {
          ServiceRequis<IServiceTypeDeStage>(FBaseXiSco)->Creer(LLibelle, n);
        } catch (...) {
          // Creer may have written n before throwing, so it is reset: a failed type counts as
          // absent and the loop goes on to the next label.
          n = 0;
          TracerEchecArticleInitial(t, static_cast<int64_t>(k + 1),
                                    MessageDe(std::current_exception(), u"?"));
        }
      }
      t->AjouterTypeProtege(n);
      // With three labels this holds only for k = 2, "En entreprise".
      if (k + 1 == std::size(LLibelles)) t->SetNumeroTypeStandard(n);
      ApresRechercheArticleInitial(ARechercheSeule, n);
    }
  }
};

// "Brève", "Prolongée", "Temporaire": by origin; in mode 0 a label a user
// changed is set back, a missing one created in the table itself.
class TGestionnaireArticlesInitiauxTypeInterventionInfirmerie
    : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiTypeInterventionInfirmerie* t = FBaseXiSco->XiTypeInterventionInfirmerie();
    if (!t) return;
    const struct {
      const TChaineRessource* Libelle;
      TypeOrigineCreationTypeInterventionInfirmerie Origine;
    } LArticles[] = {{&RS_InterventionBreve, OCTIII_Pre_Brev},
                     {&RS_InterventionProlongee, OCTIII_Pre_Prolongee},
                     {&RS_InterventionTemporaire, OCTIII_Pre_Temporaire}};
    for (const auto& a : LArticles) {
      // The lookup comes first in both modes; 0 means that no article carries this origin, which
      // Etablir takes as the order to create one.
      uint32_t n = ParOrigine(t, a.Origine);
      if (!ARechercheSeule) {
        try {
          n = Etablir(t, n, Charger(*a.Libelle), a.Origine);
        } catch (...) {
          // The exception skips the assignment to n, which keeps the lookup's result: the existing
          // number if resetting the label failed, 0 if creation failed. The next article is still
          // handled.
          TracerEchecArticleInitial(t, a.Origine, MessageDe(std::current_exception(), u"?"));
        }
      }
      ApresRechercheArticleInitial(ARechercheSeule, n);
    }
  }

 private:
  // Walks the table by rank, from 1 to NbArticles inclusive, and returns the first match, so if
  // two articles share an origin the lower rank wins.
  static uint32_t ParOrigine(TXiTypeInterventionInfirmerie* t, int64_t AOrigine) {
    TypeTypeInterventionInfirmerie r;
    for (int32_t i = 1; i <= t->NbArticles(); ++i) {
      const uint32_t n = t->NumeroDeRang(i);
      // Lire is tested first, so the origin left in r by an earlier article is not compared when a
      // read fails.
      if (t->Lire(n, r) && r.OrigineCreation == AOrigine) return n;
    }
    return 0;
  }
  // The article of the origin with its label, made when missing.
  static uint32_t Etablir(TXiTypeInterventionInfirmerie* t, uint32_t ANumero,
                          const UString& ALibelle,
                          TypeOrigineCreationTypeInterventionInfirmerie AOrigine) {
    TypeTypeInterventionInfirmerie r;
    if (ANumero != 0) {
      // The record is read whole before the change, so Modifier gets back its other fields as they
      // were. An article whose label already matches is not written at all.
      if (t->Lire(ANumero, r) && r.Libelle != ALibelle) {
        r.Libelle = ALibelle;
        t->Modifier(ANumero, r);
      }
      return ANumero;
    }
    // Defaults go in before the label and origin, which they could otherwise overwrite. The origin
    // set here is what lets ParOrigine find the article on later runs.
    t->ValeursParDefaut(r);
    r.Libelle = ALibelle;
    r.OrigineCreation = AOrigine;
    return t->CreerArticle(r);
  }
};

}  // namespace trajet_site_zone

// Qualified names: a unity build may gather other forms' helpers here.
namespace tz = trajet_site_zone;

const TDeclarationTableStockee& DeclarationTypeDeStage() {
  // Built once, on the first call, and alive until the program ends, so its address may be kept.
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(u"TYPEDESTAGE", &TXiTypeDeStage::ClasseStatique(),
                                               &ConstruireForme<tz::TNetTypeDeStage>,
                                               {tz::V20, tz::V20, TypeVersion{10, 0, 0, 0}});
    r.Createur = &tz::Creer<tz::TGestionnaireArticlesInitiauxTypeDeStage>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationTypeInterventionInfirmerie() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"TYPEINTERVENTIONINFIRMERIE", &TXiTypeInterventionInfirmerie::ClasseStatique(),
        &ConstruireForme<tz::TNetTypeInterventionInfirmerie>, {tz::V24, tz::V24, tz::V24, tz::V24});
    r.Createur = &tz::Creer<tz::TGestionnaireArticlesInitiauxTypeInterventionInfirmerie>;
    return r;
  }();
  return d;
}

// The list receives pointers to the function-local statics, not copies; calling this twice on one
// list would add both tables twice.
void AjouterDeclarationsTypesStagesInterventions(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationTypeDeStage(), &DeclarationTypeInterventionInfirmerie()})
    AListe.push_back(d);
}

}  // namespace tessaron
