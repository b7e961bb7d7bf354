// The internships' follow-ups service of a base (IServiceSuiviStage). A
// follow-up's author is the caller himself: naming another one is refused,
// unless an administrator calls (or another service, handing its own). The
// internship and the dossier object are checked before anything is
// written; a deletion tells the pupil's documents first. The array variants
// keep the elements done before a failure. Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/AuteurRequete.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_DocJointEleve.h"
#include "school/interfaces/life/ServiceSco_SuiviStage.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/life/TableSco_LieuDossier.h"
#include "school/model/life/TableSco_ObjetDossier.h"
#include "school/model/life/TableSco_SMSType.h"
#include "school/model/life/TablesScoStages.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace service_suivi_stage {

// Describes the service as data: one TDeclarationService gives the methods, the kind of operation
// each is, the field it sets and the links its parameters must satisfy, while small hooks do what
// the data cannot say. A hook receives the TAppelDeclare of the running call, which carries the
// base, the record number, the record and the parameters. Creation and change of author both end
// in ControlerAuteur, and the two deletions share DetacherDocuments. The hooks keep no state
// between calls.
constexpr auto& Suivis = TableSco<&TBaseXiSco::XiSuiviStage>;
constexpr auto& Stages = TableSco<&TBaseXiSco::XiStage>;
constexpr auto& Objets = TableSco<&TBaseXiSco::XiObjetDossier>;
constexpr auto& Lieux = TableSco<&TBaseXiSco::XiLieuDossier>;
constexpr auto& Lettres = TableSco<&TBaseXiSco::XiLettreType>;
constexpr auto& SMS = TableSco<&TBaseXiSco::XiSMSType>;
constexpr auto& Maitres = TableSco<&TBaseXiSco::XiMaitreDeStage>;

// The author named, refused when he is not the one the call may write.
void ControlerAuteur(TBaseXiSco* B, TypeGenreIndividuAuteur AGenre, uint32_t ANumero) {
  // Kind and number are compared as a pair, so the right number under another kind is refused as
  // well: if the call may write number 12 of one kind, number 12 of another kind raises the
  // insufficient-rights error.
  if (AuteurDeLAppel(B, AGenre, ANumero) != TypeAuteurRequete{AGenre, ANumero})
    throw EResultat(Nouveau<TResultatBaseDroitsInsuffisants>());
}

// Runs before the record is written, so a refused author leaves no follow-up behind. The cast
// relies on the declaration: this hook may only be set on an operation whose record is a
// TypeSuiviStage.
void AuteurDeCreation(TAppelDeclare& a) {
  const auto& r = *static_cast<const TypeSuiviStage*>(a.Enregistrement);
  ControlerAuteur(a.Base, r.GenreIndividu, r.NumeroIndividu);
}

// Replaces the generic change because the author spans two fields. Both are set on a copy and
// written by one Modifier, so the stored record never pairs the new kind with the old number; the
// check comes before that write, and a refusal leaves the record as it was.
void ModifierIndividu(TAppelDeclare& a) {
  TypeSuiviStage r = a.Base->XiSuiviStage()->Article(a.Numero);
  r.GenreIndividu = Parametre<TypeGenreIndividuAuteur>(a, u"AGenreIndividu");
  r.NumeroIndividu = Parametre<uint32_t>(a, u"ANumeroIndividu");
  ControlerAuteur(a.Base, r.GenreIndividu, r.NumeroIndividu);
  a.Base->XiSuiviStage()->Modifier(a.Numero, r);
}

void DetacherDocuments(TAppelDeclare& a) {
  // The kind goes with the number because the number alone does not tell which table the event
  // belongs to.
  ServiceRequis<IServiceDocJointEleve>(a.Base)->MAJSurSuppressionEvenementVS(GEVS_SuiviStage,
                                                                             a.Numero);
}

}  // namespace service_suivi_stage

const TDeclarationService& DeclarationServiceSuiviStage() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_suivi_stage;
  // The function itself is kept, not its result, so the type information is asked for only when
  // the pointer is called.
  const TInfoType* (*KAuteur)() = &InfoType<TypeGenreIndividuAuteur>;
  // Builds the entry of a one-field setter. ATableau sets two flags at once: the method takes an
  // array, and the elements already done survive a later failure. The default check is switched
  // off for these setters, whereas ModifierIndividu and ModifierPublicationWeb, written out below,
  // leave it as it stands.
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp, bool ATableau = false) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Champ = AChamp,
                              .Tableau = ATableau,
                              .GarderPrecedents = ATableau,
                              .ControlerParDefaut = false};
  };
  // Built at the first call and shared by later ones, so the returned reference stays valid. In
  // the links, Existant demands a record and ZeroOuExistant also lets 0 through:
  // ModifierLieuDossier accepts 0 as no place, ModifierObjetDossier refuses it. A new parameter
  // holding a record number needs its own line there.
  static const TDeclarationService d{
      .Nom = u"TServiceSuiviStage",
      .Interface = IServiceSuiviStage::IID,
      .Table = &Suivis,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation, .Avant = &AuteurDeCreation},
                     Champ(u"ModifierDate", u"Date"),
                     Champ(u"ModifierObjetDossier", u"NumeroObjetDossier"),
                     Champ(u"ModifierLieuDossier", u"NumeroLieuDossier"),
                     Champ(u"ModifierCommentaire", u"Commentaire"),
                     Champ(u"ModifierLettreType", u"NumeroLettreType"),
                     Champ(u"ModifierLettreTypeTableau", u"NumeroLettreType", true),
                     Champ(u"ModifierSMSType", u"NumeroSMSType"),
                     Champ(u"ModifierSMSTypeTableau", u"NumeroSMSType", true),
                     Champ(u"ModifierMaitreDeStage", u"NumeroMaitreDeStage"),
                     {.Methode = u"ModifierIndividu",
                      .Genre = Modification,
                      .Remplacer = &ModifierIndividu},
                     {.Methode = u"ModifierPublicationWeb", .Genre = Modification},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &DetacherDocuments},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .GarderPrecedents = true,
                      .ControlerParDefaut = false,
                      .Avant = &DetacherDocuments}},
      .Liens = {{u"Creer", u"ANumeroStage", &Stages, Existant},
                {u"Creer", u"ANumeroObjetDossier", &Objets, Existant},
                {u"ModifierObjetDossier", u"ANumeroObjetDossier", &Objets, Existant},
                {u"ModifierLieuDossier", u"ANumeroLieuDossier", &Lieux, ZeroOuExistant},
                {u"ModifierLettreType", u"ANumeroLettreType", &Lettres, ZeroOuExistant},
                {u"ModifierLettreTypeTableau", u"ANumeroLettreType", &Lettres, ZeroOuExistant},
                {u"ModifierSMSType", u"ANumeroSMSType", &SMS, ZeroOuExistant},
                {u"ModifierSMSTypeTableau", u"ANumeroSMSType", &SMS, ZeroOuExistant},
                {u"ModifierMaitreDeStage", u"ANumeroMaitreDeStage", &Maitres, ZeroOuExistant},
                {.Methode = u"CreerSurModele",
                 .Parametre = u"ASuiviStage",
                 .Table = &Suivis,
                 .Enregistrement = true}},
      .LiensGenre = {{u"Creer", u"ANumeroIndividu", u"AGenreIndividu", KAuteur},
                     {u"ModifierIndividu", u"ANumeroIndividu", u"AGenreIndividu", KAuteur}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSuiviStage);

}  // namespace tessaron
