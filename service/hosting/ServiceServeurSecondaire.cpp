// The secondary-server service of the users base
// (IServiceServeurSecondaire), declared on the users base's frame: a
// creation on an existing data server with a GUID no other holds, the
// listening port "80", unencrypted, the root given; setters of the name and
// of the publication settings (after the table's modification check, the
// argument stored as given); the public URL kept only when it is the local
// URL of the settings (SetUrlPublique); the host binding removed whatever
// the state; the deletion. Each write is notified to the secondary servers'
// subscribers once committed. Rights are checked at dispatch. Main thread
// only.
#include <vector>

#include "foundation/objets/CvFactoryGUID.h"
#include "service/base/ServiceBaseUtilisateurs.h"
#include "service/hosting/IntfServiceServeurDonnees.h"
#include "service/http/CvIPAddress.h"

namespace tessaron {

namespace service_serveur_secondaire {

inline constexpr char16_t CPortTcpEcouteServeurSecondaire[] = u"80";

TypeServeurSecondaire& Enregistrement(TAppelDeclareUTI& a) {
  return *static_cast<TypeServeurSecondaire*>(a.Enregistrement);
}

UString GUIDLibre(TXiServeurSecondaire* t) {
  const std::vector<uint32_t> LServeurs = t->GetNumerosArticles();
  for (;;) {
    UString LGuid = TCvFactoryGUID::CreateGUID();
    bool LPris = false;
    for (uint32_t n : LServeurs) LPris = LPris || t->Article(n).GUID == LGuid;
    if (!LPris) return LGuid;
  }
}

void PreparerCreation(TAppelDeclareUTI& a) {
  TypeServeurSecondaire& r = Enregistrement(a);
  r.GUID = GUIDLibre(a.Base->ServeursSecondaires());
  r.ParametresPublication.Chiffre = false;
  r.ParametresPublication.PortTcpEcoute = CPortTcpEcouteServeurSecondaire;
}

// The existing, modifiable record changed by AChanger, written back.
template <class F>
void ModifierServeur(TAppelDeclareUTI& a, F&& AChanger) {
  TXiServeurSecondaire* t = a.Base->ServeursSecondaires();
  TServiceBase::ControlerArticleModifiable(t, a.Numero);
  TypeServeurSecondaire r;
  t->LireExistant(a.Numero, r);
  AChanger(r);
  t->Modifier(a.Numero, r);
}

void ModifierUrlPublique(TAppelDeclareUTI& a) {
  ModifierServeur(a, [&](TypeServeurSecondaire& r) {
    SetUrlPublique(r.ParametresPublication, Parametre<UString>(a, u"AUrl"));
  });
}

void SupprimerAssociationPosteHote(TAppelDeclareUTI& a) {
  ModifierServeur(a, [](TypeServeurSecondaire& r) {
    r.ParametresPublication.AdressesIPLocale.clear();
    r.ParametresPublication.NomMachineLocal.clear();
  });
}

TOperationDeclareeUTI ChampPublication(const char16_t* AMethode, const char16_t* AChamp) {
  return {.Methode = AMethode,
          .Genre = TypeOperationDeclaree::Modification,
          .Champ = UString(u"ParametresPublication.") + AChamp};
}

}  // namespace service_serveur_secondaire

const TDeclarationServiceUTI& DeclarationServiceServeurSecondaire() {
  using enum TypeOperationDeclaree;
  using namespace service_serveur_secondaire;
  static const TDeclarationServiceUTI d{
      .Nom = u"TServiceServeurSecondaire",
      .Interface = IServiceServeurSecondaire::IID,
      .Table = &TableServeursSecondaires,
      .Operations = {{.Methode = u"Creer",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"ARacine", u"ParametresPublication.Racine"}},
                      .Avant = &PreparerCreation},
                     {.Methode = u"ModifierNomPublie", .Genre = Modification},
                     ChampPublication(u"ModifierAdresseIpEcouteDonnees", u"AdresseIPEcoute"),
                     ChampPublication(u"ModifierPortTcpEcouteDonnees", u"PortTcpEcoute"),
                     ChampPublication(u"ModifierAdresseIpEcouteAdminDonnees",
                                      u"AdresseIPEcouteAdmin"),
                     ChampPublication(u"ModifierPortTcpEcouteAdminDonnees", u"PortTcpAdmin"),
                     ChampPublication(u"ModifierChiffre", u"Chiffre"),
                     ChampPublication(u"ModifierRacine", u"Racine"),
                     ChampPublication(u"ModifierAdressesIpLocalesDonnees", u"AdressesIPLocale"),
                     ChampPublication(u"ModifierNomMachineLocaleDonnees", u"NomMachineLocal"),
                     {.Methode = u"ModifierUrlPubliqueDonnees",
                      .Genre = Modification,
                      .Remplacer = &ModifierUrlPublique},
                     ChampPublication(u"ModifierPortTcpPublicDonnees", u"PortTcpPublic"),
                     {.Methode = u"SupprimerAssociationPosteHote",
                      .Genre = Modification,
                      .Remplacer = &SupprimerAssociationPosteHote},
                     {.Methode = u"Supprimer", .Genre = Suppression}},
      .Liens = {{u"Creer", u"ANumeroServeurDonnees", &TableServeursDonnees,
                 TypeControleLien::Existant}},
      .Notifier = &NotifierServeursSecondaires,
  };
  return d;
}
TS_DECLARER_SERVICE_UTI(DeclarationServiceServeurSecondaire);

}  // namespace tessaron
