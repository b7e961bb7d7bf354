// The e-mail models' service of a base (IServiceMailType): the setters and
// the deletion of the shared interface, the school's creation and whole
// change. Origin and category are stored as their ordinals, refused out of
// their range ("Valeur hors limites"); the products are always the school
// product alone, whatever the caller has.
#include <cstdint>

#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_MailType.h"
#include "school/model/core/ChampEntierEnumere.h"
#include "school/model/life/TablesScoCourriers.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_mail_type {

constexpr auto& MailsTypes = TableSco<&TBaseXiSco::XiMailType>;

// The enumerated fields and the products from the call.
void RemplirMailType(const TAppelDeclare& a, TypeMailType& r) {
  r.OrigineCreation =
      EntierDeEnumere(Parametre<TypeOrigineCreationMailType>(a, u"AOrigineCreation"));
  r.Categorie = static_cast<TypeCategorieMessage>(
      EntierDeEnumere(Parametre<TypeCategorieModeleMail>(a, u"ACategorie")));
  r.ProduitsUtilisateurs = {};
  r.ProduitsUtilisateurs.Inclure(PCV_NEBRIX);
}

void CompleterCreation(TAppelDeclare& a) {
  RemplirMailType(a, *static_cast<TypeMailType*>(a.Enregistrement));
}

// Every field but the number from the call, after the modifiable check.
void ModifierMailType(TAppelDeclare& a) {
  TXiMailType* t = a.Base->XiMailType();
  TServiceBase::ControlerArticleModifiable(t, a.Numero);
  TypeMailType r;
  t->LireExistant(a.Numero, r);
  RemplirMailType(a, r);
  r.Libelle = Parametre<UString>(a, u"ALibelle");
  r.Objet = Parametre<UString>(a, u"AObjet");
  r.Texte = Parametre<UString>(a, u"ATexte");
  r.OptionsVisibilite = Parametre<TypeOptionsVisibiliteMessage>(a, u"AOptionsVisibilite");
  t->Modifier(a.Numero, r);
}

}  // namespace service_mail_type

const TDeclarationService& DeclarationServiceMailType() {
  using namespace service_mail_type;
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceMailType",
      .Interface = IServiceMailType::IID,
      .Table = &MailsTypes,
      .Operations = {{.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"ModifierObjet", .Genre = Modification},
                     {.Methode = u"ModifierTexte", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"Creer",
                      .Genre = Creation,
                      .ParametresHorsChamps = {u"AOrigineCreation", u"ACategorie"},
                      .Avant = &CompleterCreation},
                     {.Methode = u"Modifier",
                      .Genre = Modification,
                      .Remplacer = &ModifierMailType}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceMailType);

}  // namespace tessaron
