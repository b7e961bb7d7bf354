// The follow-ups' service of a base (IServiceSuiviAbsenceRetard): a
// follow-up is created from its whole record (the table checks its
// references) and takes part in the caller's transaction, as its setters
// do; one of an absence given a letter or SMS model (by its creation or the
// model's setter) is journalled once committed, a rolled-back one never; DupliquerFils
// copies, in one level, the follow-ups of an event that carry a sending or
// answer medium or a model, for another event of the same kind (a remote
// caller's events bound to the table of that kind).
#include <cstdint>

#include "database/ActionsApresValidation.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_SuiviAbsenceRetard.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/life/TableSco_Media.h"
#include "school/model/life/TableSco_SMSType.h"
#include "school/model/life/TableSco_SuiviAbsenceRetard.h"
#include "school/model/life/Type_GenreAbsenceRetard.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/tasks/JournalisationOperationAbsence.h"

namespace tessaron {

namespace service_suivi_absence_retard {

constexpr auto& Suivis = TableSco<&TBaseXiSco::XiSuiviAbsenceRetard>;

constexpr auto& Medias = TableSco<&TBaseXiSco::XiMedia>;

constexpr auto& Personnels = TableSco<&TBaseXiSco::XiPersonnel>;
constexpr auto& LettresTypes = TableSco<&TBaseXiSco::XiLettreType>;
constexpr auto& SMSTypes = TableSco<&TBaseXiSco::XiSMSType>;

// A follow-up of an absence with a letter (ALettre) or SMS (ASMS) model is
// journalled, once committed: the journal carries the absence's number.
void JournaliserModeles(TAppelDeclare& a, bool ALettre, bool ASMS) {
  const auto& s = *static_cast<const TypeSuiviAbsenceRetard*>(a.Enregistrement);
  if (s.GenreAbsenceRetard != GAR_Absence) return;
  TBaseXiSco* B = a.Base;
  const uint32_t n = s.NumeroElement;
  if (ALettre && s.NumeroLettreType != 0)
    AjouterActionApresValidation(
        B, [B, n] { JournaliserOperationAbsenceSurBase(B, TOA_EnvoiLettre, n); });
  if (ASMS && s.NumeroSMSType != 0)
    AjouterActionApresValidation(
        B, [B, n] { JournaliserOperationAbsenceSurBase(B, TOA_EnvoiSMS, n); });
}
void JournaliserEnvois(TAppelDeclare& a) {
  JournaliserModeles(a, true, true);
}
void JournaliserLettre(TAppelDeclare& a) {
  JournaliserModeles(a, true, false);
}
void JournaliserSMS(TAppelDeclare& a) {
  JournaliserModeles(a, false, true);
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
  using enum TypeControleLien;
  using namespace service_suivi_absence_retard;
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{.Methode = AMethode, .Genre = Modification, .Champ = AChamp};
  };
  // With a hook after the write; the array keeps the elements done before a
  // failing one.
  auto Modele = [](const char16_t* AMethode, const char16_t* AChamp, THookDeclare AApres,
                   bool ATableau) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Champ = AChamp,
                              .Tableau = ATableau,
                              .GarderPrecedents = ATableau,
                              .Apres = std::move(AApres)};
  };
  static const TDeclarationService d{
      .Nom = u"TServiceSuiviAbsenceRetard",
      .Interface = IServiceSuiviAbsenceRetard::IID,
      .Table = &Suivis,
      .Operations = {{.Methode = u"Creer", .Genre = CreationSurModele, .Apres = &JournaliserEnvois},
                     {.Methode = u"Modifier", .Genre = ModificationSurModele},
                     Champ(u"ModifierMedia", u"Envoi.NumeroMedia"),
                     Champ(u"ModifierPersonnel", u"Envoi.NumeroPersonnel"),
                     Champ(u"ModifierDate", u"Envoi.Date"),
                     Champ(u"ModifierInterlocuteur", u"Envoi.Interlocuteur"),
                     Champ(u"ModifierMediaDeReponse", u"Reponse.NumeroMedia"),
                     Champ(u"ModifierPersonnelDeReponse", u"Reponse.NumeroPersonnel"),
                     Champ(u"ModifierDateReponse", u"Reponse.Date"),
                     Champ(u"ModifierInterlocuteurReponse", u"Reponse.Interlocuteur"),
                     Champ(u"ModifierCommentaire", u"Commentaire"),
                     Champ(u"ModifierDeploiement", u"Deploye"),
                     Champ(u"ModifierPublicationWeb", u"PublicationWeb"),
                     Modele(u"ModifierLettreType", u"NumeroLettreType", &JournaliserLettre, false),
                     Modele(u"ModifierLettreTypeTableau", u"NumeroLettreType", &JournaliserLettre,
                            true),
                     Modele(u"ModifierSMSType", u"NumeroSMSType", &JournaliserSMS, false),
                     Modele(u"ModifierSMSTypeTableau", u"NumeroSMSType", &JournaliserSMS, true),
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .GarderPrecedents = true}},
      .Liens = {{u"ModifierMedia", u"ANumeroMedia", &Medias},
                {u"ModifierMediaDeReponse", u"ANumeroMedia", &Medias},
                {u"ModifierPersonnel", u"ANumeroPersonnel", &Personnels},
                {u"ModifierPersonnelDeReponse", u"ANumeroPersonnel", &Personnels},
                {u"ModifierLettreType", u"ANumeroLettreType", &LettresTypes, ZeroOuExistant},
                {u"ModifierLettreTypeTableau", u"ANumeroLettreType", &LettresTypes, ZeroOuExistant},
                {u"ModifierSMSType", u"ANumeroSMSType", &SMSTypes},
                {u"ModifierSMSTypeTableau", u"ANumeroSMSType", &SMSTypes},
                {.Methode = u"Creer",
                 .Parametre = u"ASuiviAbsenceRetard",
                 .Table = &Suivis,
                 .Enregistrement = true},
                {.Methode = u"Modifier",
                 .Parametre = u"ASuiviAbsenceRetard",
                 .Table = &Suivis,
                 .Enregistrement = true}},
      .LiensGenre = {{u"DupliquerFils", u"ANumeroOldNumeroElement", u"AGenreAbsenceRetard",
                      &InfoType<TypeGenreAbsenceRetard>},
                     {u"DupliquerFils", u"ANumeroNewNumeroElement", u"AGenreAbsenceRetard",
                      &InfoType<TypeGenreAbsenceRetard>}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesSuiviAbsenceRetard>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSuiviAbsenceRetard);

}  // namespace tessaron
