// The sanction natures (IServiceNatureSanction): every kind accepted, the
// templates kept through a change of kind; deleting a nature deletes its
// sanctions first. Main thread only.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_NatureSanction.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/model/life/TablesScoPunitions.h"

namespace tessaron {

namespace service_nature_sanction {

TXiClientServeur_* Natures(TBaseXiSco* b) {
  return b->XiNatureSanction();
}
TXiClientServeur_* LettresTypes(TBaseXiSco* b) {
  return b->XiLettreType();
}
TXiClientServeur_* SMSTypes(TBaseXiSco* b) {
  return b->XiSMSType();
}

void SupprimerSanctions(TAppelDeclare& a) {
  std::vector<uint32_t> L = a.Base->XiSanction()->ListerParNature(a.Numero);
  if (L.empty()) return;
  std::sort(L.begin(), L.end());
  ServiceRequis<IServiceSanction>(a.Base)->SupprimerTableau(L, OOT_AnnulerSiErreur);
}

}  // namespace service_nature_sanction

const TDeclarationService& DeclarationServiceNatureSanction() {
  using enum TypeOperationDeclaree;
  using namespace service_nature_sanction;
  auto Modele = [](const char16_t* AMethode, const char16_t* AChamp, bool ATableau) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Champ = AChamp,
                              .Tableau = ATableau,
                              .ControlerParDefaut = false};
  };
  auto Lien = [](const char16_t* AMethode, const char16_t* AParametre,
                 TXiClientServeur_* (*ATable)(TBaseXiSco*)) {
    return TLienDeclare{.Methode = AMethode,
                        .Parametre = AParametre,
                        .Table = ATable,
                        .Controle = TypeControleLien::ZeroOuExistant};
  };
  static const TDeclarationService d{
      .Nom = u"TServiceNatureSanction",
      .Interface = IServiceNatureSanction::IID,
      .Table = &Natures,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"AGenre", u"GenreSanction"}}},
                     {.Methode = u"ModifierSurModele", .Genre = ModificationSurModele},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"ModifierGenre",
                      .Genre = Modification,
                      .Champ = u"GenreSanction"},
                     Modele(u"ModifierLettreType", u"NumeroLettreType", false),
                     Modele(u"ModifierLettreTypeTableau", u"NumeroLettreType", true),
                     Modele(u"ModifierSMSType", u"NumeroSMSType", false),
                     Modele(u"ModifierSMSTypeTableau", u"NumeroSMSType", true),
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerSanctions},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &SupprimerSanctions}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"ANatureSanction",
                 .Table = &Natures,
                 .Enregistrement = true},
                {.Methode = u"ModifierSurModele",
                 .Parametre = u"ANatureSanction",
                 .Table = &Natures,
                 .Enregistrement = true},
                Lien(u"ModifierLettreType", u"ANumeroLettreType", &LettresTypes),
                Lien(u"ModifierLettreTypeTableau", u"ANumeroLettreType", &LettresTypes),
                Lien(u"ModifierSMSType", u"ANumeroSMSType", &SMSTypes),
                Lien(u"ModifierSMSTypeTableau", u"ANumeroSMSType", &SMSTypes)},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceNatureSanction);

}  // namespace tessaron
