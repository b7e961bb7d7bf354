// The follow-ups' service of a base (IServiceSuiviAbsenceRetard): a
// follow-up is created from its whole record (the table checks its
// references) and takes part in the caller's transaction; one of an
// absence with a letter or SMS model is journalled once committed; DupliquerFils
// copies, in one level, the follow-ups of an event that carry a sending or
// answer medium or a model, for another event of the same kind.
#include <cstdint>

#include "database/ActionsApresValidation.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_SuiviAbsenceRetard.h"
#include "school/model/life/TableSco_Media.h"
#include "school/model/life/TableSco_SuiviAbsenceRetard.h"
#include "school/tasks/JournalisationOperationAbsence.h"

namespace tessaron {

namespace service_suivi_absence_retard {

TXiClientServeur_* Suivis(TBaseXiSco* b) {
  return b->XiSuiviAbsenceRetard();
}

TXiClientServeur_* Medias(TBaseXiSco* b) {
  return b->XiMedia();
}

// A follow-up of an absence with a letter or SMS model is journalled, once
// committed.
void JournaliserEnvois(TAppelDeclare& a) {
  const auto& s = *static_cast<const TypeSuiviAbsenceRetard*>(a.Enregistrement);
  if (s.GenreAbsenceRetard != GAR_Absence) return;
  TBaseXiSco* B = a.Base;
  const uint32_t n = s.NumeroElement;
  if (s.NumeroLettreType != 0)
    AjouterActionApresValidation(
        B, [B, n] { JournaliserOperationAbsenceSurBase(B, TOA_EnvoiLettre, n); });
  if (s.NumeroSMSType != 0)
    AjouterActionApresValidation(
        B, [B, n] { JournaliserOperationAbsenceSurBase(B, TOA_EnvoiSMS, n); });
}

// Worth copying: something was sent, answered or chosen.
bool ACopier(const TypeSuiviAbsenceRetard& s) {
  return s.Envoi.NumeroMedia != 0 || s.Reponse.NumeroMedia != 0 || s.NumeroLettreType != 0 ||
         s.NumeroSMSType != 0;
}

class TMethodesSuiviAbsenceRetard : public TObjetInterfacable,
                                    public TNonApplicable_IServiceSuiviAbsenceRetard {
 public:
  TS_CLASSE(TMethodesSuiviAbsenceRetard, TObjetInterfacable)
  TS_INTERFACES(IServiceSuiviAbsenceRetard)
  explicit TMethodesSuiviAbsenceRetard(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}

  IPtr<IResultat> DupliquerFils(const TypeGenreAbsenceRetard& AGenre, uint32_t AAncien,
                                uint32_t ANouveau) override {
    TXiSuiviAbsenceRetard* t = FBase->XiSuiviAbsenceRetard();
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    IPtr<IServiceSuiviAbsenceRetard> s = ServiceRequis<IServiceSuiviAbsenceRetard>(FBase);
    for (uint32_t n : t->ListerParElement(AAncien, AGenre)) {
      const TypeSuiviAbsenceRetard* r = t->TrouverArticle(n);
      if (!r || !ACopier(*r)) continue;
      TypeSuiviAbsenceRetard c = *r;
      c.Ident = 0;
      c.NumeroElement = ANouveau;
      uint32_t LCree = 0;
      s->Creer(c, LCree);
    }
    LPortee.Valider();
    return nullptr;
  }

 private:
  TBaseXiSco* FBase;
};

}  // namespace service_suivi_absence_retard

const TDeclarationService& DeclarationServiceSuiviAbsenceRetard() {
  using enum TypeOperationDeclaree;
  using namespace service_suivi_absence_retard;
  static const TDeclarationService d{
      .Nom = u"TServiceSuiviAbsenceRetard",
      .Interface = IServiceSuiviAbsenceRetard::IID,
      .Table = &Suivis,
      .Operations =
          {{.Methode = u"Creer", .Genre = CreationSurModele, .Apres = &JournaliserEnvois},
           {.Methode = u"ModifierDeploiement", .Genre = Modification, .Champ = u"Deploye"},
           {.Methode = u"ModifierMedia", .Genre = Modification, .Champ = u"Envoi.NumeroMedia"},
           {.Methode = u"ModifierMediaDeReponse",
            .Genre = Modification,
            .Champ = u"Reponse.NumeroMedia"},
           {.Methode = u"Supprimer", .Genre = Suppression},
           {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"ModifierMedia", u"ANumeroMedia", &Medias},
                {u"ModifierMediaDeReponse", u"ANumeroMedia", &Medias}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesSuiviAbsenceRetard>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSuiviAbsenceRetard);

}  // namespace tessaron
