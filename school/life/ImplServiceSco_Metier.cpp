// The trades' service of a base (IServiceMetier), and the professional
// domains' (IServiceDomaineProfessionnel) and company functions'
// (IServiceFonctionEntreprise): three reference lists of the host
// companies. A deleted trade leaves its companies (their links go through
// the links' service); a deleted domain is cleared from its companies
// through the companies' service; a function an internship master holds is
// refused by the table. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/LeverSiErreur.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_DomaineProfessionnel.h"
#include "school/interfaces/life/ServiceSco_Entreprise.h"
#include "school/interfaces/life/ServiceSco_FonctionEntreprise.h"
#include "school/interfaces/life/ServiceSco_Metier.h"
#include "school/interfaces/life/ServiceSco_RelationEntrepriseMetier.h"
#include "school/model/life/TableSco_Entreprise.h"
#include "school/model/life/TableSco_RelationEntrepriseMetier.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoStages.h"

namespace tessaron {

namespace service_metier {

// The trade's company links go first.
void AvantSuppressionMetier(TAppelDeclare& a) {
  const std::vector<uint32_t> L = a.Base->XiRelationEntrepriseMetier()->ListerParMetier(a.Numero);
  if (L.empty()) return;
  LeverSiErreur(ServiceRequis<IServiceRelationEntrepriseMetier>(a.Base)->SupprimerTableau(
      L, OOT_AnnulerSiErreur));
}

// Each company of the domain, in index order, loses it.
void AvantSuppressionDomaine(TAppelDeclare& a) {
  const std::vector<uint32_t> L = a.Base->XiEntreprise()->ListerParDomaineProfessionnel(a.Numero);
  if (L.empty()) return;
  IPtr<IServiceEntreprise> s = ServiceRequis<IServiceEntreprise>(a.Base);
  for (uint32_t n : L) s->ModifierDomaineProfessionnel(n, 0);
}

}  // namespace service_metier

const TDeclarationService& DeclarationServiceMetier() {
  using enum TypeOperationDeclaree;
  using namespace service_metier;
  auto Metiers = &TableSco<&TBaseXiSco::XiMetier>;
  static const TDeclarationService d{
      .Nom = u"TServiceMetier",
      .Interface = IServiceMetier::IID,
      .Table = Metiers,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &AvantSuppressionMetier},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &AvantSuppressionMetier}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"AMetier",
                 .Table = Metiers,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceMetier);

const TDeclarationService& DeclarationServiceDomaineProfessionnel() {
  using enum TypeOperationDeclaree;
  using namespace service_metier;
  auto Domaines = &TableSco<&TBaseXiSco::XiDomaineProfessionnel>;
  static const TDeclarationService d{
      .Nom = u"TServiceDomaineProfessionnel",
      .Interface = IServiceDomaineProfessionnel::IID,
      .Table = Domaines,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLibelle",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &AvantSuppressionDomaine},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Avant = &AvantSuppressionDomaine}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"ADomaineProfessionnel",
                 .Table = Domaines,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceDomaineProfessionnel);

const TDeclarationService& DeclarationServiceFonctionEntreprise() {
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceFonctionEntreprise",
      .Interface = IServiceFonctionEntreprise::IID,
      .Table = &TableSco<&TBaseXiSco::XiFonctionEntreprise>,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierNom", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceFonctionEntreprise);

}  // namespace tessaron
