// The pupils' school-life dossiers (IServiceDossier). A dossier opened for
// a punishment takes the punishment's object, pupil and date; for a
// sanction, the object given. Deleting a dossier deletes the punishments,
// sanctions, communications and convocations that it alone holds (a
// punishment only when its object requires a dossier), its documents held
// by no other event, then its elements; the other events stay. The purges
// delete, each in its own transaction, the dossiers dated more than twelve
// calendar months before today. The services of later subsystems are asked
// for only when there is something to hand them. Main thread only.
#include <cstdint>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Communication.h"
#include "school/interfaces/life/ServiceSco_ConvocationVieScolaire.h"
#include "school/interfaces/life/ServiceSco_DocJointEleve.h"
#include "school/interfaces/life/ServiceSco_Dossier.h"
#include "school/interfaces/life/ServiceSco_ElementDossier.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/model/life/TableSco_Communication.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace service_dossier {

// These accessors serve as the declaration's table and as the targets of its links. Acteurs is
// used twice there, since a victim and a witness are both looked up in that table.
constexpr auto& Dossiers = TableSco<&TBaseXiSco::XiDossier>;
constexpr auto& Objets = TableSco<&TBaseXiSco::XiObjetDossier>;
constexpr auto& Acteurs = TableSco<&TBaseXiSco::XiActeurDossier>;
constexpr auto& Lieux = TableSco<&TBaseXiSco::XiLieuDossier>;
constexpr auto& Personnels = TableSco<&TBaseXiSco::XiPersonnel>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;

// --- Publication.

void PublierDossier(TAppelDeclare& a) {
  // Runs in place of the standard field modification (Remplacer in the declaration), so it has to
  // write the dossier itself before turning to its elements.
  TXiDossier* t = a.Base->XiDossier();
  TypeDossier d;
  // The whole record is read, one field is changed and the whole record is written back. Calling
  // Modifier on a fresh TypeDossier would overwrite the other fields with that record's initial
  // values.
  t->LireExistant(a.Numero, d);
  const bool LPublie = Parametre<bool>(a, u"AEstPublie");
  d.PublicationWeb = LPublie;
  t->Modifier(a.Numero, d);
  // The dossier is already written at this point, so a false flag changes the dossier alone and
  // leaves its elements as they were.
  if (!Parametre<bool>(a, u"APublierLesElementsDuDossier")) return;
  const std::vector<uint32_t> LElements = a.Base->XiElementDossier()->ListerParDossier(a.Numero);
  if (LElements.empty()) return;
  // The elements take the dossier's new value in both directions, published or withdrawn. The
  // option asks to go on past an element that fails.
  ServiceRequis<IServiceElementDossier>(a.Base)->ModifierPublicationWebTableau(
      LElements, LPublie, OOT_ContinuerSiErreur);
}

// --- Deletion.

// The events a dossier's deletion takes with it, by kind.
struct TEvenementsDuDossier {
  // Numbers of the links between dossier and events, whereas the four lists below hold numbers of
  // the events themselves. An element is listed here even when its event is shared and stays.
  std::vector<uint32_t> Elements;
  std::vector<uint32_t> Punitions;
  std::vector<uint32_t> Sanctions;
  std::vector<uint32_t> Communications;
  std::vector<uint32_t> Convocations;
};

// The event is held by this element alone, in every dossier.
bool EstSeulElementDeLEvenement(TBaseXiSco* B, const TypeElementDossier& e) {
  // Number and kind go together, because punishment 5 and sanction 5 are different events.
  // Punishment 40 held by dossiers 3 and 8 gives two elements and is kept; held by dossier 3 only,
  // it gives one. Elements are counted, not dossiers, and the one being examined must still exist
  // for the count to be 1.
  return B->XiElementDossier()->ListerParElement(e.NumeroElement, e.GenreElement).size() == 1;
}

void AjouterEvenementSeul(TBaseXiSco* B, const TypeElementDossier& e, TEvenementsDuDossier& r) {
  // The cheap tests come first, so the search through the elements is made only for a real number
  // of an event kind. The comparison depends on the order of the enumeration: a kind placed before
  // GE_Punition is never deleted with a dossier.
  if (e.NumeroElement == 0 || e.GenreElement < GE_Punition || !EstSeulElementDeLEvenement(B, e))
    return;
  const uint32_t n = e.NumeroElement;
  switch (e.GenreElement) {
    case GE_Punition: {
      TypePunition p;
      // Each condition protects the next: the punishment is read, its object is not zero, the
      // object exists, and only then is it asked whether it requires a dossier. A punishment whose
      // object is 0 therefore survives and loses only its element.
      if (B->XiPunition()->Lire(n, p) && p.NumeroObjetDossier != 0 &&
          B->XiObjetDossier()->ArticleExiste(p.NumeroObjetDossier) &&
          B->XiObjetDossier()->EstDossierObligatoire(p.NumeroObjetDossier))
        r.Punitions.push_back(n);
      return;
    }
    case GE_Sanction:
      // An element may name an event whose record is gone. Such a number is left out, so the
      // deletion that follows is not handed it.
      if (B->XiSanction()->ArticleExiste(n)) r.Sanctions.push_back(n);
      return;
    case GE_Communication:
      if (B->XiCommunication()->ArticleExiste(n)) r.Communications.push_back(n);
      return;
    case GE_ConvocationVS:
      if (B->XiConvocationVieScolaire()->ArticleExiste(n)) r.Convocations.push_back(n);
      return;
    default:  // meal and boarding absences, infirmary visits: kept
      return;
  }
}

// Only collects, deletes nothing. Suppose dossier 3 has element 11 for punishment 40, held nowhere
// else and with an object requiring a dossier, and element 12 for sanction 7, also held by dossier
// 8. The result is Elements {11, 12}, Punitions {40} and Sanctions empty.
TEvenementsDuDossier EvenementsDuDossier(TBaseXiSco* B, uint32_t ADossier) {
  TEvenementsDuDossier r;
  TXiElementDossier* t = B->XiElementDossier();
  for (uint32_t n : t->ListerParDossier(ADossier)) {
    TypeElementDossier e;
    // An element that cannot be read enters no list; the last step of AvantSupprimerDossier looks
    // for the elements that remain.
    if (!t->Lire(n, e)) continue;
    r.Elements.push_back(n);
    AjouterEvenementSeul(B, e, r);
  }
  return r;
}

// The links go before the events they point to. This order is possible only because the lists are
// already complete: once the elements are deleted, EstSeulElementDeLEvenement could no longer tell
// which events were held alone.
void SupprimerEvenementsDuDossier(TBaseXiSco* B, const TEvenementsDuDossier& r) {
  constexpr auto O = OOT_AnnulerSiErreur;
  if (!r.Elements.empty())
    ServiceRequis<IServiceElementDossier>(B)->SupprimerTableau(r.Elements, O);
  if (!r.Punitions.empty()) ServiceRequis<IServicePunition>(B)->SupprimerTableau(r.Punitions, O);
  if (!r.Sanctions.empty()) ServiceRequis<IServiceSanction>(B)->SupprimerTableau(r.Sanctions, O);
  if (!r.Communications.empty())
    ServiceRequis<IServiceCommunication>(B)->SupprimerTableau(r.Communications, O);
  if (!r.Convocations.empty())
    ServiceRequis<IServiceConvocationVieScolaire>(B)->SupprimerTableauVS(r.Convocations, O);
}

// The documents attached to the dossier are brought up to date (those it
// alone held go).
void MettreAJourDocumentsDuDossier(TBaseXiSco* B, uint32_t ADossier) {
  // The dossier counts here as an event of kind GEVS_DossierVS, with its own number. Mind the
  // arguments: the table takes the number then the kind, the service the kind then the number.
  if (B->XiRelationDocJointEleveEvenementVS()->ListerParEvenement(ADossier, GEVS_DossierVS).empty())
    return;
  ServiceRequis<IServiceDocJointEleve>(B)->MAJSurSuppressionEvenementVS(GEVS_DossierVS, ADossier);
}

// Steps before the table deletion, in the frame's level of the operation.
void AvantSupprimerDossier(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  // The inner call finishes before any deletion starts, which the count of holders needs.
  SupprimerEvenementsDuDossier(B, EvenementsDuDossier(B, a.Numero));
  MettreAJourDocumentsDuDossier(B, a.Numero);
  // The cascades may have left elements of the dossier.
  const std::vector<uint32_t> LRestants = B->XiElementDossier()->ListerParDossier(a.Numero);
  // Listed afresh because the first list is out of date by now; this also catches the elements
  // that were skipped as unreadable.
  if (!LRestants.empty())
    ServiceRequis<IServiceElementDossier>(B)->SupprimerTableau(LRestants, OOT_AnnulerSiErreur);
}

// --- The methods outside the pattern.

class TMethodesDossier : public TObjetInterfacable, public TNonApplicable_IServiceDossier {
 public:
  // The class overrides three methods; the rest of the interface comes from
  // TNonApplicable_IServiceDossier, and the declaration's Operations describe the ones that follow
  // the pattern. A new hand-written method needs its override here.
  TS_CLASSE(TMethodesDossier, TObjetInterfacable)
  TS_INTERFACES(IServiceDossier)
  explicit TMethodesDossier(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void CreerPourElementDeGenre(const TypeGenreElementDossier& AGenreElementDossier,
                               uint32_t ANumeroElementDossier, uint32_t ANumeroObjetDossier,
                               uint32_t ANumeroProfesseur, uint32_t ANumeroPersonnel,
                               uint32_t& ANumeroCree) override;
  void SupprimerDossiersComportementDePlusDUnAn() override;
  void SupprimerTousLesDossiersDePlusDUnAn() override;

 private:
  TypeDossier DossierDeLEvenement(TypeGenreElementDossier AGenre, uint32_t AElement,
                                  uint32_t AObjet);
  void Purger(const std::vector<uint32_t>& ADossiers);

  TBaseXiSco* FBase;
};

// The default record filled from the event; a kind without its rule keeps
// no pupil nor object, which the table refuses.
TypeDossier TMethodesDossier::DossierDeLEvenement(TypeGenreElementDossier AGenre, uint32_t AElement,
                                                  uint32_t AObjet) {
  TypeDossier d;
  // Defaults go in first so that the branches below replace only what the event decides; called
  // later, this could undo them.
  FBase->XiDossier()->ValeursParDefaut(d);
  if (AGenre == GE_Punition) {
    TCustomXi::VerifierArticleExiste(FBase->XiPunition(), AElement, false);
    const TypePunition& p = FBase->XiPunition()->Article(AElement);
    // For a punishment the category is fixed and the object is the punishment's own, so AObjet is
    // not used. With punishment 40 on object 6 and AObjet 9, the dossier gets object 6, though the
    // caller has still required object 9 to exist.
    d.GenreCategorieDossier = CD_Comportement;
    d.NumeroEleve = p.NumeroEleve;
    d.NumeroObjetDossier = p.NumeroObjetDossier;
    d.DateDossier = p.DateDemande;
  } else if (AGenre == GE_Sanction) {
    TCustomXi::VerifierArticleExiste(FBase->XiSanction(), AElement, false);
    const TypeSanction& s = FBase->XiSanction()->Article(AElement);
    // The category follows the object chosen for the sanction. AObjet is read without a check
    // because CreerPourElementDeGenre has already verified it; another caller would have to do the
    // same.
    d.GenreCategorieDossier = FBase->XiObjetDossier()->Article(AObjet).GenreCategorieDossier;
    d.NumeroEleve = s.NumeroEleve;
    d.NumeroObjetDossier = AObjet;
    d.DateDossier = s.DateDemande;
  }
  return d;
}

void TMethodesDossier::CreerPourElementDeGenre(const TypeGenreElementDossier& AGenreElementDossier,
                                               uint32_t ANumeroElementDossier,
                                               uint32_t ANumeroObjetDossier,
                                               uint32_t ANumeroProfesseur,
                                               uint32_t ANumeroPersonnel, uint32_t& ANumeroCree) {
  // Stays zero until the transaction is validated, so a failure on the way never gives the caller
  // the number of a dossier that was not kept.
  ANumeroCree = 0;
  // Covers both creations: an exception before Valider leaves the scope unvalidated, so that a
  // dossier is not kept without the element that justifies it.
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TCustomXi::VerifierArticleExiste(FBase->XiObjetDossier(), ANumeroObjetDossier, false);
  TypeDossier d =
      DossierDeLEvenement(AGenreElementDossier, ANumeroElementDossier, ANumeroObjetDossier);
  // For another kind the default values stand, and the teacher and staff numbers passed in are not
  // used.
  if (AGenreElementDossier == GE_Punition || AGenreElementDossier == GE_Sanction) {
    d.Deploye = true;
    d.NumeroProfesseur = ANumeroProfesseur;
    d.NumeroPersonnel = ANumeroPersonnel;
  }
  uint32_t LDossier = 0;
  // Goes through the service and not straight to the table, so the creation follows the declared
  // CreerSurModele operation. The number it returns is needed by the element below.
  ServiceRequis<IServiceDossier>(FBase)->CreerSurModele(d, LDossier);
  TypeElementDossier e;
  FBase->XiElementDossier()->ValeursParDefaut(e);
  e.NumeroDossier = LDossier;
  e.GenreElement = AGenreElementDossier;
  e.NumeroElement = ANumeroElementDossier;
  // Set explicitly, whatever the defaults say: the element starts unpublished and can follow the
  // dossier later through PublierDossier.
  e.PublicationWeb = false;
  uint32_t LElement = 0;
  ServiceRequis<IServiceElementDossier>(FBase)->CreerSurModele(e, LElement);
  LPortee.Valider();
  // Handed out only after Valider has returned.
  ANumeroCree = LDossier;
}

// Each dossier in its own deletion; a failure is only counted.
void TMethodesDossier::Purger(const std::vector<uint32_t>& ADossiers) {
  if (ADossiers.empty()) return;
  // The service is used so that AvantSupprimerDossier runs for the dossiers; deleting them in the
  // table directly would leave their elements, events and documents behind.
  ServiceRequis<IServiceDossier>(FBase)->SupprimerTableau(ADossiers, OOT_ContinuerSiErreur);
}

void TMethodesDossier::SupprimerDossiersComportementDePlusDUnAn() {
  // Differs from the full purge below only in the list it starts from; the deletion is the same.
  Purger(FBase->XiDossier()->ListerAnciensComportement());
}

void TMethodesDossier::SupprimerTousLesDossiersDePlusDUnAn() {
  Purger(FBase->XiDossier()->ListerAnciens());
}

}  // namespace service_dossier

const TDeclarationService& DeclarationServiceDossier() {
  using enum TypeOperationDeclaree;
  using namespace service_dossier;
  // Describes a method that sets one field. ControlerParDefaut is left at its own default, unlike
  // in the publication entry, which turns it off.
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{.Methode = AMethode, .Genre = Modification, .Champ = AChamp};
  };
  // AZero decides whether 0 is accepted as "none". ModifierLieu passes true, so 0 can clear the
  // place; ModifierObjetDossier passes false, so a dossier cannot lose its object that way.
  auto Lien = [](const char16_t* AMethode, const char16_t* AParametre,
                 TXiClientServeur_* (*ATable)(TBaseXiSco*), bool AZero) {
    return TLienDeclare{AMethode, AParametre, ATable,
                        AZero ? TypeControleLien::ZeroOuExistant : TypeControleLien::Existant};
  };
  // Remplacer takes the place of the standard operation, while Avant runs ahead of it. Both
  // deletions need the same Avant, or deleting several dossiers would leave what deleting one
  // removes. LiensGenre pairs the element's number with its kind, since the number alone does not
  // say which table it belongs to.
  static const TDeclarationService d{
      .Nom = u"TServiceDossier",
      .Interface = IServiceDossier::IID,
      .Table = &Dossiers,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Modifier", .Genre = ModificationSurModele},
                     {.Methode = u"ModifierPublicationWeb",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &PublierDossier},
                     Champ(u"ModifierObjetDossier", u"NumeroObjetDossier"),
                     {.Methode = u"ModifierObjetDossierTableau",
                      .Genre = Modification,
                      .Champ = u"NumeroObjetDossier",
                      .Tableau = true},
                     Champ(u"ModifierPersonnel", u"NumeroPersonnel"),
                     Champ(u"ModifierProfesseur", u"NumeroProfesseur"),
                     Champ(u"ModifierLieu", u"NumeroLieuDossier"),
                     Champ(u"ModifierVictime", u"NumeroVictime"),
                     Champ(u"ModifierTemoin", u"NumeroTemoin"),
                     Champ(u"ModifierDeploye", u"Deploye"),
                     {.Methode = u"ModifierDeployeTableau",
                      .Genre = Modification,
                      .Champ = u"Deploye",
                      .Tableau = true},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &AvantSupprimerDossier},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &AvantSupprimerDossier}},
      // A hand-written method's numbers are bound, checked by the method.
      .Liens = {{u"CreerPourElementDeGenre", u"ANumeroObjetDossier", &Objets},
                {u"CreerPourElementDeGenre", u"ANumeroProfesseur", &Professeurs},
                {u"CreerPourElementDeGenre", u"ANumeroPersonnel", &Personnels},
                Lien(u"ModifierObjetDossier", u"ANumeroObjetDossier", &Objets, false),
                Lien(u"ModifierObjetDossierTableau", u"ANumeroObjetDossier", &Objets, false),
                Lien(u"ModifierPersonnel", u"ANumeroPersonnel", &Personnels, true),
                Lien(u"ModifierProfesseur", u"ANumeroProfesseur", &Professeurs, true),
                Lien(u"ModifierLieu", u"ANumeroLieuDossier", &Lieux, true),
                Lien(u"ModifierVictime", u"ANumeroVictime", &Acteurs, true),
                Lien(u"ModifierTemoin", u"ANumeroTemoin", &Acteurs, true)},
      .LiensGenre = {{u"CreerPourElementDeGenre", u"ANumeroElementDossier", u"AGenreElementDossier",
                      &InfoType<TypeGenreElementDossier>}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // The base is received at the call, so the static declaration stays independent of it.
        return Nouveau<TMethodesDossier>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceDossier);

}  // namespace tessaron
