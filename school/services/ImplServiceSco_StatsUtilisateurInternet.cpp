// The web users' connection days' service of a base
// (IServiceStatsUtilisateurInternet): a record per user of a space, the
// user checked in the table the base associates with the space (none:
// "Article inexistant") before anything is written; the twelve months
// replaced whole. No transaction of its own. Main thread only.
#include <cstdint>

#include "database/XiObj.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_StatsUtilisateurInternet.h"
#include "school/model/people/TableSco_StatsUtilisateurInternet.h"

namespace tessaron {

namespace service_stats_utilisateur_internet {

constexpr auto& StatsUtilisateurs = TableSco<&TBaseXiSco::XiStatsUtilisateurInternet>;

TypeStatsUtilisateurInternet& Stat(TAppelDeclare& a) {
  return *static_cast<TypeStatsUtilisateurInternet*>(a.Enregistrement);
}

void UtilisateurDeCreation(TAppelDeclare& a) {
  TypeStatsUtilisateurInternet& r = Stat(a);
  const TypeGenreEspace e = Parametre<TypeGenreEspace>(a, u"AEspace");
  const uint32_t n = Parametre<uint32_t>(a, u"ANumeroArticleEspace");
  TCustomXi::VerifierArticleExiste(a.Base->GenresAssoc()->Table(e), n, false);
  r.Espace = e;
  r.NumeroUtilisateur = n;
  r.RangUtilisateur = 0;
  r.Connexion = Parametre<TypeTableauFixeDeDomaineJour>(a, u"AConnexion").Stocke();
}

void ModifierConnexion(TAppelDeclare& a) {
  TXiStatsUtilisateurInternet* t = a.Base->XiStatsUtilisateurInternet();
  TypeStatsUtilisateurInternet r;
  t->LireExistant(a.Numero, r);
  r.Connexion = Parametre<TypeTableauFixeDeDomaineJour>(a, u"AConnexion").Stocke();
  t->Modifier(a.Numero, r);
}

}  // namespace service_stats_utilisateur_internet

const TDeclarationService& DeclarationServiceStatsUtilisateurInternet() {
  using namespace service_stats_utilisateur_internet;
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceStatsUtilisateurInternet",
      .Interface = IServiceStatsUtilisateurInternet::IID,
      .Table = &StatsUtilisateurs,
      .Operations = {{.Methode = u"Creer",
                      .Genre = Creation,
                      .ParametresHorsChamps = {u"AEspace", u"ANumeroArticleEspace", u"AConnexion"},
                      .Avant = &UtilisateurDeCreation},
                     {.Methode = u"ModifierConnexion",
                      .Genre = Modification,
                      .Remplacer = &ModifierConnexion},
                     {.Methode = u"Supprimer", .Genre = Suppression}},
      .LiensGenre = {{u"Creer", u"ANumeroArticleEspace", u"AEspace", &InfoType<TypeGenreEspace>}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceStatsUtilisateurInternet);

}  // namespace tessaron
