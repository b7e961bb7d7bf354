// The text-message models' service of a base (IServiceSMSType, with the
// shared IServiceSMSTypeCP operations). Enumerations are stored as their
// ordinals, the visibility options as their 32-bit value; the whole rewrite
// gives the model the products {PCV_QT}. Predefined models are refused
// every change but their text. Deleting a model first takes it from the
// thirteen tables that name it, through their services, each record that
// fails journalled by its Ident and the others done; a failure of the
// whole undoes the deletion. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceInternat.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/interfaces/life/ServiceSco_MotifAbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_MotifRetard.h"
#include "school/interfaces/life/ServiceSco_NaturePunition.h"
#include "school/interfaces/life/ServiceSco_NatureSanction.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/life/ServiceSco_SMSEnvoye.h"
#include "school/interfaces/life/ServiceSco_SMSType.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/interfaces/life/ServiceSco_SuiviAbsenceRetard.h"
#include "school/interfaces/life/ServiceSco_SuiviStage.h"
#include "school/model/core/ChampEntierEnumere.h"
#include "school/model/life/TablesScoCourriers.h"
#include "school/services/JournalEchecsTableau.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ModeleSMSNonRetire, u"Modèle SMS supprimé non retiré de l'article ");

namespace service_sms_type {

constexpr auto& SMSTypes = TableSco<&TBaseXiSco::XiSMSType>;

TypeSMSTypeCP& Modele(TAppelDeclare& a) {
  return *static_cast<TypeSMSTypeCP*>(a.Enregistrement);
}

// Rewrites one field of the stored model from the call.
template <class F>
void Reecrire(TAppelDeclare& a, F&& AChanger) {
  TXiSMSType* t = a.Base->XiSMSType();
  TypeSMSTypeCP r;
  t->LireExistant(a.Numero, r);
  AChanger(r);
  t->Modifier(a.Numero, r);
}

void OrdinauxDeCreation(TAppelDeclare& a) {
  TypeSMSTypeCP& r = Modele(a);
  r._OrigineCreation =
      EntierDeEnumere(Parametre<TypeOrigineCreationSMSType>(a, u"AOrigineCreation"));
  r._GenreDestinataire = EntierDeEnumere(Parametre<TypeGenreIndividu>(a, u"AGenreDestinataire"));
  r._Categorie = EntierDeEnumere(Parametre<TypeCategorieMessage>(a, u"ACategorie"));
  r._OptionsVisibilite =
      EntierDeEnsemble(Parametre<TypeOptionsVisibiliteMessage>(a, u"AOptionsVisibilite"));
  r.ProposeParDefaut = false;
}

void ModifierModele(TAppelDeclare& a) {
  Reecrire(a, [&](TypeSMSTypeCP& r) {
    r._OrigineCreation =
        EntierDeEnumere(Parametre<TypeOrigineCreationSMSType>(a, u"AOrigineCreation"));
    r._GenreDestinataire = EntierDeEnumere(Parametre<TypeGenreIndividu>(a, u"AGenreDestinataire"));
    r._Categorie = EntierDeEnumere(Parametre<TypeCategorieMessage>(a, u"ACategorie"));
    r.Libelle = Parametre<UString>(a, u"ALibelle");
    r.Texte = Parametre<UString>(a, u"ATexte");
    r.ProposeParDefaut = Parametre<bool>(a, u"AProposeParDefaut");
    r._OptionsVisibilite =
        EntierDeEnsemble(Parametre<TypeOptionsVisibiliteMessage>(a, u"AOptionsVisibilite"));
    r.ProduitsUtilisateurs = TypeProduitsUtilisateurs{PCV_QT};
  });
}

void ModifierGenreDestinataire(TAppelDeclare& a) {
  Reecrire(a, [&](TypeSMSTypeCP& r) {
    r._GenreDestinataire = EntierDeEnumere(Parametre<TypeGenreIndividu>(a, u"AGenreDestinataire"));
  });
}

void ModifierCategorie(TAppelDeclare& a) {
  Reecrire(a, [&](TypeSMSTypeCP& r) {
    r._Categorie = EntierDeEnumere(Parametre<TypeCategorieMessage>(a, u"ACategorie"));
  });
}

// The records of ATable naming the model get none through their service I;
// those it fails on are journalled by Ident, the results otherwise dropped.
template <class I>
void RetirerModele(TBaseXiSco* B, TXiClientServeur_* ATable, uint32_t AModele,
                   const char16_t* AContexte) {
  const std::vector<uint32_t> l = ArticlesDontChampVaut(ATable, u"NumeroSMSType", AModele);
  if (l.empty()) return;
  JournaliserEchecsTableau(ATable,
                           ServiceRequis<I>(B)->ModifierSMSTypeTableau(l, 0, OOT_ContinuerSiErreur),
                           u"EchecRetraitModeleSMS", Charger(RS_ModeleSMSNonRetire), AContexte);
}

// Before the deletion, in this order: the sent SMS, the pupils' absences,
// boarding and meal absences, absence and lateness motives, punishment and
// sanction natures, punishments, lateness, sanctions, and the follow-ups of
// absences and of internships.
void RetirerModeleDesTables(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t m = a.Numero;
  RetirerModele<IServiceSMSEnvoye>(B, B->XiSMSEnvoye(), m, u"IServiceSMSEnvoye");
  RetirerModele<IServiceAbsenceEleve>(B, B->XiAbsenceEleve(), m, u"IServiceAbsenceEleve");
  RetirerModele<IServiceAbsenceInternat>(B, B->XiAbsenceInternat(), m, u"IServiceAbsenceInternat");
  RetirerModele<IServiceAbsenceRepas>(B, B->XiAbsenceRepas(), m, u"IServiceAbsenceRepas");
  RetirerModele<IServiceMotifAbsenceEleve>(B, B->XiMotifAbsenceEleve(), m,
                                           u"IServiceMotifAbsenceEleve");
  RetirerModele<IServiceMotifRetard>(B, B->XiMotifRetard(), m, u"IServiceMotifRetard");
  RetirerModele<IServiceNaturePunition>(B, B->XiNaturePunition(), m, u"IServiceNaturePunition");
  RetirerModele<IServiceNatureSanction>(B, B->XiNatureSanction(), m, u"IServiceNatureSanction");
  RetirerModele<IServicePunition>(B, B->XiPunition(), m, u"IServicePunition");
  RetirerModele<IServiceRetard>(B, B->XiRetard(), m, u"IServiceRetard");
  RetirerModele<IServiceSanction>(B, B->XiSanction(), m, u"IServiceSanction");
  RetirerModele<IServiceSuiviAbsenceRetard>(B, B->XiSuiviAbsenceRetard(), m,
                                            u"IServiceSuiviAbsenceRetard");
  RetirerModele<IServiceSuiviStage>(B, B->XiSuiviStage(), m, u"IServiceSuiviStage");
}

}  // namespace service_sms_type

const TDeclarationService& DeclarationServiceSMSType() {
  using namespace service_sms_type;
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceSMSType",
      .Interface = IServiceSMSType::IID,
      .Table = &SMSTypes,
      .Operations =
          {{.Methode = u"ModifierLibelle", .Genre = Modification},
           {.Methode = u"ModifierOrigineCreation",
            .Genre = Modification,
            .Champ = u"_OrigineCreation"},
           {.Methode = u"ModifierTexte", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierProposeParDefaut", .Genre = Modification},
           {.Methode = u"ModifierProposeParDefautTableau",
            .Genre = Modification,
            .Champ = u"ProposeParDefaut",
            .Tableau = true,
            .GarderPrecedents = true},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &RetirerModeleDesTables},
           {.Methode = u"Creer",
            .Genre = Creation,
            .ParametresHorsChamps = {u"AOrigineCreation", u"AGenreDestinataire", u"ACategorie",
                                     u"AOptionsVisibilite"},
            .Avant = &OrdinauxDeCreation},
           {.Methode = u"Modifier", .Genre = Modification, .Remplacer = &ModifierModele},
           {.Methode = u"ModifierGenreDestinataire",
            .Genre = Modification,
            .Remplacer = &ModifierGenreDestinataire},
           {.Methode = u"ModifierCategorie",
            .Genre = Modification,
            .Remplacer = &ModifierCategorie}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSMSType);

}  // namespace tessaron
