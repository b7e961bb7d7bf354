// The lateness motives' service of a base (IServiceMotifRetard). The
// predefined motive yet to be given keeps its label, code and flags: a
// change aimed at them is ignored without error, and a whole-record write
// takes only its colour and templates. A deleted motive's latenesses fall
// back to the motive yet to be given. ForcerModifier writes any record:
// administration only.
#include <cstdint>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/LeverSiErreur.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_MotifRetard.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/life/TableSco_MotifRetard.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TableSco_SMSType.h"

namespace tessaron {

namespace service_motif_retard {

constexpr auto& Motifs = TableSco<&TBaseXiSco::XiMotifRetard>;
constexpr auto& LettresTypes = TableSco<&TBaseXiSco::XiLettreType>;
constexpr auto& SMSTypes = TableSco<&TBaseXiSco::XiSMSType>;

bool EstPredefini(TBaseXiSco* B, uint32_t n) {
  return n != 0 && n == B->XiMotifRetard()->GetNumeroMotifNonEncoreConnu();
}

// The motive yet to be given keeps the field.
void Proteger(TAppelDeclare& a) {
  if (EstPredefini(a.Base, a.Numero)) a.Ignorer = true;
}

// Of the motive yet to be given, only the colour and the templates change.
void ProtegerEnregistrement(TAppelDeclare& a) {
  if (!EstPredefini(a.Base, a.Numero)) return;
  const TypeMotifRetard& s = a.Base->XiMotifRetard()->Article(a.Numero);
  auto& r = *static_cast<TypeMotifRetard*>(a.Enregistrement);
  r.Code = s.Code;
  r.Libelle = s.Libelle;
  r.Dispense = s.Dispense;
  r.ADispositionParents = s.ADispositionParents;
}

// Its latenesses take the motive yet to be given.
void AvantSuppression(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const std::vector<uint32_t> L = B->XiRetard()->ListerParMotif(a.Numero);
  if (L.empty()) return;
  LeverSiErreur(ServiceRequis<IServiceRetard>(B)->ModifierMotifTableau(
      L, B->XiMotifRetard()->GetNumeroMotifNonEncoreConnu(), OOT_AnnulerSiErreur));
}

}  // namespace service_motif_retard

const TDeclarationService& DeclarationServiceMotifRetard() {
  using enum TypeOperationDeclaree;
  using namespace service_motif_retard;
  auto Protege = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Champ = AChamp, .Avant = &Proteger};
  };
  static const TDeclarationService d{
      .Nom = u"TServiceMotifRetard",
      .Interface = IServiceMotifRetard::IID,
      .Table = &Motifs,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"Modifier",
            .Genre = ModificationSurModele,
            .Avant = &ProtegerEnregistrement},
           Protege(u"ModifierLibelle", u"Libelle"),
           Protege(u"ModifierCode", u"Code"),
           {.Methode = u"ModifierCouleur", .Genre = Modification},
           {.Methode = u"ModifierLettreType", .Genre = Modification, .Champ = u"NumeroLettreType"},
           {.Methode = u"ModifierLettreTypeTableau",
            .Genre = Modification,
            .Champ = u"NumeroLettreType",
            .Tableau = true},
           Protege(u"ModifierDispense", u"Dispense"),
           {.Methode = u"ModifierSMSType", .Genre = Modification, .Champ = u"NumeroSMSType"},
           {.Methode = u"ModifierSMSTypeTableau",
            .Genre = Modification,
            .Champ = u"NumeroSMSType",
            .Tableau = true},
           Protege(u"ModifierDisponibiliteParentale", u"ADispositionParents"),
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &AvantSuppression},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &AvantSuppression},
           {.Methode = u"ForcerModifier",
            .Genre = ModificationSurModele,
            .ControlerParDefaut = false}},
      .Liens = {{u"ModifierLettreType", u"ANumeroLettreType", &LettresTypes,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierLettreTypeTableau", u"ANumeroLettreType", &LettresTypes,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierSMSType", u"ANumeroSMSType", &SMSTypes,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierSMSTypeTableau", u"ANumeroSMSType", &SMSTypes,
                 TypeControleLien::ZeroOuExistant},
                {.Methode = u"CreerSurModele",
                 .Parametre = u"AMotifRetard",
                 .Table = &Motifs,
                 .Enregistrement = true},
                {.Methode = u"Modifier",
                 .Parametre = u"AMotifRetard",
                 .Table = &Motifs,
                 .Enregistrement = true},
                {.Methode = u"ForcerModifier",
                 .Parametre = u"AMotifRetard",
                 .Table = &Motifs,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceMotifRetard);

}  // namespace tessaron
