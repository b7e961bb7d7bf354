// The objects of dossiers, punishments, sanctions, follow-ups and
// convocations (IServiceObjetDossier). The changes and the deletion do
// nothing, and raise nothing, for the three fixed objects (the table's
// refusal), so that the initial records' refreshes pass. Requiring a
// dossier opens one for each punishment of the object that no dossier
// holds; deleting an object deletes its dossiers, punishments, sanctions,
// follow-ups and convocations, all or nothing. The services of later
// subsystems are asked for only when there is something to hand them.
// Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_ConvocationVieScolaire.h"
#include "school/interfaces/life/ServiceSco_Dossier.h"
#include "school/interfaces/life/ServiceSco_ObjetDossier.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/interfaces/life/ServiceSco_SuiviStage.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/life/TablesScoStages.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace service_objet_dossier {

constexpr auto& ObjetsDossier = TableSco<&TBaseXiSco::XiObjetDossier>;

// A fixed object is left as it is.
void SiModifiable(TAppelDeclare& a) {
  if (!a.Base->XiObjetDossier()->PeutModifier(a.Numero)) a.Ignorer = true;
}

// Each punishment of the object that no dossier holds gets its dossier.
void OuvrirDossiersDesPunitions(TAppelDeclare& a) {
  if (!*static_cast<const bool*>(a.Parametre(u"ADossierObligatoire"))) return;
  TBaseXiSco* B = a.Base;
  TXiPunition* tp = B->XiPunition();
  TXiElementDossier* te = B->XiElementDossier();
  std::vector<uint32_t> LSansDossier;
  for (uint32_t p : tp->ListerParObjetDossier(a.Numero))
    if (te->ListerParElement(p, GE_Punition).empty() && tp->ArticleExiste(p))
      LSansDossier.push_back(p);
  if (LSansDossier.empty()) return;
  IPtr<IServiceDossier> s = ServiceRequis<IServiceDossier>(B);
  for (uint32_t p : LSansDossier) {
    const TypePunition& r = tp->Article(p);
    uint32_t LCree = 0;
    s->CreerPourElementDeGenre(GE_Punition, p, a.Numero, r.NumeroProfesseurDemandeur,
                               r.NumeroPersonnelDemandeur, LCree);
  }
}

template <class I, class F>
void SupprimerDeLObjet(TBaseXiSco* B, const std::vector<uint32_t>& AArticles, F&& ASupprimer) {
  if (!AArticles.empty()) ASupprimer(ServiceRequis<I>(B).get(), AArticles);
}

// A fixed object stays; otherwise everything of the object goes first.
void SupprimerCeQuiEstDeLObjet(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  if (!B->XiObjetDossier()->PeutSupprimer(a.Numero)) {
    a.Ignorer = true;
    return;
  }
  constexpr auto O = OOT_AnnulerSiErreur;
  const uint32_t o = a.Numero;
  SupprimerDeLObjet<IServiceDossier>(
      B, B->XiDossier()->ListerParObjetDossier(o),
      [O](IServiceDossier* s, const std::vector<uint32_t>& l) { s->SupprimerTableau(l, O); });
  SupprimerDeLObjet<IServicePunition>(
      B, B->XiPunition()->ListerParObjetDossier(o),
      [O](IServicePunition* s, const std::vector<uint32_t>& l) { s->SupprimerTableau(l, O); });
  SupprimerDeLObjet<IServiceSanction>(
      B, B->XiSanction()->ListerParObjetDossier(o),
      [O](IServiceSanction* s, const std::vector<uint32_t>& l) { s->SupprimerTableau(l, O); });
  SupprimerDeLObjet<IServiceSuiviStage>(
      B, B->XiSuiviStage()->ListerParObjetDossier(o),
      [O](IServiceSuiviStage* s, const std::vector<uint32_t>& l) { s->SupprimerTableau(l, O); });
  SupprimerDeLObjet<IServiceConvocationVieScolaire>(
      B, B->XiConvocationVieScolaire()->ListerParObjetDossier(o),
      [O](IServiceConvocationVieScolaire* s, const std::vector<uint32_t>& l) {
        s->SupprimerTableauVS(l, O);
      });
}

}  // namespace service_objet_dossier

const TDeclarationService& DeclarationServiceObjetDossier() {
  using enum TypeOperationDeclaree;
  using namespace service_objet_dossier;
  // A change the table may refuse, silently.
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Champ = AChamp,
                              .ControlerParDefaut = false,
                              .Avant = &SiModifiable};
  };
  static const TDeclarationService d{
      .Nom = u"TServiceObjetDossier",
      .Interface = IServiceObjetDossier::IID,
      .Table = &ObjetsDossier,
      .Operations = {{.Methode = u"Creer", .Genre = CreationSurModele},
                     {.Methode = u"Modifier",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false,
                      .Avant = &SiModifiable},
                     Champ(u"ModifierCouleur", u"Couleur"),
                     Champ(u"ModifierLibelle", u"Libelle"),
                     {.Methode = u"ModifierDossierObligatoire",
                      .Genre = Modification,
                      .Champ = u"DossierObligatoire",
                      .ControlerParDefaut = false,
                      .Avant = &SiModifiable,
                      .Apres = &OuvrirDossiersDesPunitions},
                     Champ(u"ModifierPublicationWeb", u"PublicationWeb"),
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &SupprimerCeQuiEstDeLObjet},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Avant = &SupprimerCeQuiEstDeLObjet}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceObjetDossier);

}  // namespace tessaron
