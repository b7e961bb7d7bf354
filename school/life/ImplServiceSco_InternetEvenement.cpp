// The web agenda's events (IServiceInternetEvenement). The setters write
// what they are given (an end before the start included); the author and
// lock setters refuse what the table refuses to modify. A creation and
// the author setter write the connection's author for a teacher's or staff
// member's client. Deleting an event takes its recipients and attachments
// (a document used by this event alone goes too), all or nothing.
// Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_InternetEvenement.h"
#include "school/interfaces/life/ServiceSco_InternetRelationEvenementPublic.h"
#include "school/life/AuteurDeclare.h"
#include "school/life/DocumentsInternet.h"
#include "school/model/life/TablesScoInternet.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace service_internet_evenement {

constexpr auto& Evenements = TableSco<&TBaseXiSco::XiInternetEvenement>;

// Avant hook of both deletions: clears what refers to the event while the event's record still
// exists.
void SupprimerPublicsEtDocuments(TAppelDeclare& a) {
  const std::vector<uint32_t> LPublics =
      a.Base->XiInternetRelationEvenementPublic()->ListerPublicsDeLEvenement(a.Numero);
  // An empty list skips the service, not the rest of the hook: an event without recipients may
  // still have documents, so there is no early return here.
  if (!LPublics.empty())
    ServiceRequis<IServiceInternetRelationEvenementPublic>(a.Base)->SupprimerTableau(
        LPublics, OOT_AnnulerSiErreur);
  DetacherDocumentsDEvenement(a.Base, a.Numero);
}

// Adds the one method that is not a declared field write. The other methods are described in
// Operations, and TNonApplicable_IServiceInternetEvenement completes the class so that it can be
// created.
class TMethodesInternetEvenement : public TObjetInterfacable,
                                   public TNonApplicable_IServiceInternetEvenement {
 public:
  TS_CLASSE(TMethodesInternetEvenement, TObjetInterfacable)
  TS_INTERFACES(IServiceInternetEvenement)
  explicit TMethodesInternetEvenement(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  // The genre's events by date, published whatever they were.
  IPtr<IResultat> PublierEvenementsRessourceAgendaDeGenre(
      const TypeGenreInternetEvenement& AGenre,
      const TypeOptionOperationTableau& AOption) override {
    // No filter follows the listing, and an empty list is passed on as it is.
    const std::vector<uint32_t> l = FBase->XiInternetEvenement()->ListerEvenementsDeGenre(AGenre);
    // Goes back through the service's own interface, so the change is made by the declared
    // ModifierPublieTableau with the caller's AOption, and its result is returned as received.
    return ServiceRequis<IServiceInternetEvenement>(FBase)->ModifierPublieTableau(l, true, AOption);
  }

 private:
  // Not owned; it must outlive the object.
  TBaseXiSco* FBase;
};

// A setter for one event, with ControlerParDefaut off. ModifierIndividu and ModifierVerrouille are
// not built with it, because they must keep the table's refusals; a setter that needs them has to
// be written out in the same way.
TOperationDeclaree Champ(const char16_t* AMethode) {
  return {.Methode = AMethode,
          .Genre = TypeOperationDeclaree::Modification,
          .ControlerParDefaut = false};
}
// The array form has to name its field, as the method's name ends in Tableau:
// ModifierCouleurTableau writes Couleur, the field that ModifierCouleur writes for one event.
TOperationDeclaree ChampTableau(const char16_t* AMethode, const char16_t* AChamp) {
  return {.Methode = AMethode,
          .Genre = TypeOperationDeclaree::Modification,
          .Champ = AChamp,
          .Tableau = true,
          .ControlerParDefaut = false};
}

}  // namespace service_internet_evenement

const TDeclarationService& DeclarationServiceInternetEvenement() {
  using enum TypeOperationDeclaree;
  using namespace service_internet_evenement;
  // Both creations run ImposerAuteurDuModele beforehand, so the author is settled before the
  // record is written. LiensGenre pairs a number with its genre because the number alone does not
  // tell whose table it belongs to. InfoType is given by address and not called here. The two
  // deletions share one hook and keep ControlerParDefaut, unlike the plain setters.
  static const TDeclarationService d{
      .Nom = u"TServiceInternetEvenement",
      .Interface = IServiceInternetEvenement::IID,
      .Table = &Evenements,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Avant = &ImposerAuteurDuModele<TypeInternetEvenement>},
                     {.Methode = u"Creer",
                      .Genre = Creation,
                      .Avant = &ImposerAuteurDuModele<TypeInternetEvenement>},
                     Champ(u"ModifierTitre"),
                     Champ(u"ModifierDateDeDebut"),
                     Champ(u"ModifierDateDeFin"),
                     Champ(u"ModifierHeureDeDebut"),
                     Champ(u"ModifierHeureDeFin"),
                     Champ(u"ModifierSansHoraire"),
                     Champ(u"ModifierCouleur"),
                     ChampTableau(u"ModifierCouleurTableau", u"Couleur"),
                     Champ(u"ModifierCommentaire"),
                     Champ(u"ModifierListePublics"),
                     Champ(u"ModifierPublie"),
                     ChampTableau(u"ModifierPublieTableau", u"Publie"),
                     {.Methode = u"ModifierIndividu",
                      .Genre = Modification,
                      .Remplacer = &ModifierAuteur<TypeInternetEvenement>},
                     {.Methode = u"ModifierVerrouille", .Genre = Modification},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &SupprimerPublicsEtDocuments},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &SupprimerPublicsEtDocuments}},
      .LiensGenre = {{u"Creer", u"ANumeroIndividu", u"AGenreIndividu",
                      &InfoType<TypeGenreIndividuAuteur>},
                     {u"ModifierIndividu", u"ANumeroIndividu", u"AGenreIndividu",
                      &InfoType<TypeGenreIndividuAuteur>}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesInternetEvenement>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceInternetEvenement);

}  // namespace tessaron
