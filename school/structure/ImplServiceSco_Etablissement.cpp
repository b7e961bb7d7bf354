// The establishments service of a base (IServiceEtablissement), and its
// in-process twin IServiceIntegriteEtablissement. An establishment's
// address is a contact record of its own: a model's is never shared, a
// whole-record write keeps the stored one, and the first address field set
// makes it. A deletion is refused while a base establishment points to the
// establishment; otherwise it takes its contact record, its orientation,
// speciality, option, first-language and teacher relations, and the
// history records, and detaches the pupils' orientations and last
// establishment, through their services, in that order. A service is
// needed only when something is handed to it ("Service non recensé"
// otherwise, the operation undone). Rights are checked at dispatch. Main
// thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_Historique.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_OrientationEleve.h"
#include "school/interfaces/life/ServiceSco_RelationEtablissementLV1.h"
#include "school/interfaces/life/ServiceSco_RelationOptionEtablissement.h"
#include "school/interfaces/life/ServiceSco_RelationOrientationEtablissement.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/interfaces/people/ServiceSco_RelationProfesseurEtablissementVS.h"
#include "school/interfaces/structure/ServiceSco_Etablissement.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_RelationProfesseurEtablissementVS.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_Ville.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_etablissement {

// The text of the refusal thrown by LibererEtablissement.
TS_RESOURCESTRING(RS_EtablissementDeLaBase,
                  u"Suppression impossible : l'établissement est un établissement de la base");

// The service's own table; the five that follow serve only as targets of the links declared below.
constexpr auto& Etablissements = TableSco<&TBaseXiSco::XiEtablissement>;
constexpr auto& Genres = TableSco<&TBaseXiSco::XiGenreEtablissement>;
constexpr auto& Zones = TableSco<&TBaseXiSco::XiZone>;
constexpr auto& Villes = TableSco<&TBaseXiSco::XiVille>;
constexpr auto& Departements = TableSco<&TBaseXiSco::XiDepartement>;
constexpr auto& Pays = TableSco<&TBaseXiSco::XiPays>;

// The record of the current call, by reference: what a hook run before the write changes here is
// what gets written. Valid only for operations on the establishments' table, as the cast is not
// checked.
TypeEtablissement& Etablissement(TAppelDeclare& a) {
  return *static_cast<TypeEtablissement*>(a.Enregistrement);
}

// --- The address.

// The conversion of a client's address into a contact record, from the
// contact table's defaults.
TypeCoordonnees VersCoordonnees(TBaseXiSco* B, const TypeCoordonneesEtablissement& e) {
  // The defaults come first, so that the contact fields a client's address has no place for still
  // hold a proper value.
  TypeCoordonnees c;
  B->XiCoordonnees()->ValeursParDefaut(c);
  c.Adresse1 = e.Adresse1;
  c.Adresse2 = e.Adresse2;
  c.Adresse3 = e.Adresse3;
  c.Adresse4 = e.Adresse4;
  c.CodePostal = e.CodePostal;
  c.NumeroVille = e.NumeroVille;
  c.NumeroDepartement = e.NumeroDepartement;
  c.NumeroPays = e.NumeroPays;
  // The telephones change names on the way: the secretariat's becomes the fixed line, the school
  // office's the mobile number with an empty prefix, the fax the other telephone. The single-field
  // setters declared below follow the same mapping, and both must change together, or a number set
  // one way would be missed by the other.
  c.TelephoneFixe = e.TelSecretariat;
  c.TelephonePortable = TypeTelephonePortable{.Indicatif = {}, .Numero = e.TelScolarite};
  c.AutreTelephone = e.Fax;
  c.SiteInternet = e.SiteInternet;
  c.Email = e.EMail;
  return c;
}

// The establishment checked, read; its contact record created from ACoordonnees
// and linked when it has none. Answers the contact record's number and
// whether it was just created.
std::pair<uint32_t, bool> CoordonneesDe(TAppelDeclare& a,
                                        const std::function<void(TypeCoordonnees&)>& AFixer) {
  // The establishment is checked before anything is created, so a refused change leaves no contact
  // record behind.
  TXiEtablissement* t = a.Base->XiEtablissement();
  TServiceBase::ControlerArticleModifiable(t, a.Numero);
  TypeEtablissement e;
  t->LireExistant(a.Numero, e);
  // AFixer is not called on this path: the contact record stays untouched, and the caller, told
  // false, must apply the change itself.
  if (e.NumeroCoordonnees != 0) return {e.NumeroCoordonnees, false};
  TypeCoordonnees c;
  a.Base->XiCoordonnees()->ValeursParDefaut(c);
  // After the defaults, so that the caller's values win over them.
  AFixer(c);
  // The creation writes the new number into e, which is why it must come before the establishment
  // is written. With establishment 12 at 0 and a new contact record 40, record 12 is stored with
  // 40 and the answer is {40, true}; the next call finds 40 and answers {40, false}.
  ServiceRequis<IServiceCoordonnees>(a.Base)->CreerSurModele(c, e.NumeroCoordonnees);
  t->Modifier(a.Numero, e);
  return {e.NumeroCoordonnees, true};
}

// The whole address at once. A new contact record is created directly from c. An existing one is
// handed c as a full model, so the fields that the client's address does not carry are given as
// the contact table's defaults, not as the values stored until then.
void ModifierCoordonnees(TAppelDeclare& a) {
  TypeCoordonnees c =
      VersCoordonnees(a.Base, Parametre<TypeCoordonneesEtablissement>(a, u"ACoordonnees"));
  const auto [n, LCree] = CoordonneesDe(a, [&](TypeCoordonnees& r) { r = c; });
  if (!LCree) ServiceRequis<IServiceCoordonnees>(a.Base)->ModifierSurModele(n, c);
}

// One field of the address: AFixer sets it on a new record, AAppeler hands
// it to the contact service when the record exists.
template <class T>
THookDeclare ChampCoordonnees(const char16_t* AParametre,
                              void (*AFixer)(TypeCoordonnees&, const T&),
                              void (*AAppeler)(IServiceCoordonnees*, uint32_t, const T&)) {
  // The hook outlives this call, so it captures by value; it holds only pointers. AFixer and
  // AAppeler are plain function pointers, hence lambdas without capture, and T has to be written
  // at each use, because it cannot be deduced from a lambda.
  return [=](TAppelDeclare& a) {
    const T& v = Parametre<T>(a, AParametre);
    // Just one of the two functions takes effect: AFixer when the contact record is made now,
    // AAppeler when it was there before. A value set at creation is therefore not written a second
    // time.
    const auto [n, LCree] = CoordonneesDe(a, [&](TypeCoordonnees& r) { AFixer(r, v); });
    if (!LCree) AAppeler(ServiceRequis<IServiceCoordonnees>(a.Base).get(), n, v);
  };
}

// The e-mail on existing coordinates always allows the default address; on
// coordinates made now, the caller says.
void ModifierEmail(TAppelDeclare& a) {
  // Kept apart from ChampCoordonnees because the e-mail needs a second parameter and goes through
  // the contact service in both cases. A missing contact record is first made from the defaults
  // alone, then given its e-mail. With ACorrDefautEmailAutorise false, the service receives false
  // on a record made now, and true on one that existed.
  const UString& v = Parametre<UString>(a, u"AEmail");
  const bool LCorr = Parametre<bool>(a, u"ACorrDefautEmailAutorise");
  const auto [n, LCree] = CoordonneesDe(a, [](TypeCoordonnees&) {});
  ServiceRequis<IServiceCoordonnees>(a.Base)->ModifierEmail(n, v, LCree ? LCorr : true);
}

// --- Creation and whole record.

void SansCoordonnees(TAppelDeclare& a) {
  // A model copied from another establishment carries the number of that one's contact record.
  // Were it kept, say 40, both establishments would show the same address, a change to one would
  // change the other, and deleting one would try to delete the address of both. At 0, the first
  // address field set makes a new record.
  Etablissement(a).NumeroCoordonnees = 0;
}

// Runs before the write, while the table still holds the old record. Whatever number the caller's
// record carries is replaced by the stored one; a 0 coming from a client would otherwise cut the
// establishment off from its address and leave the contact record without an owner.
void GarderCoordonnees(TAppelDeclare& a) {
  Etablissement(a).NumeroCoordonnees =
      a.Base->XiEtablissement()->Article(a.Numero).NumeroCoordonnees;
}

// --- Deletion.

// The relations of ATable whose NumeroEtablissement is N.
std::vector<uint32_t> De(TXiClientServeur_* ATable, uint32_t N) {
  // For the tables whose field bears exactly this name. The pupils' field is
  // NumeroDernierEtablissement, so they are searched without this function.
  return ArticlesDontChampVaut(ATable, u"NumeroEtablissement", N);
}

// Runs before the record is deleted, for Supprimer and for SupprimerTableau alike. Each list of
// numbers is complete before the first change to its table, so records can be deleted or rewritten
// while the list is walked.
void LibererEtablissement(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t N = a.Numero;
  // Tested before any change, so a refusal has nothing to undo.
  if (!De(B->XiEtablissementBase(), N).empty())
    throw EOperationNonApplicable(Charger(RS_EtablissementDeLaBase));
  constexpr auto A = OOT_AnnulerSiErreur;
  // The establishment lets go of its contact record first: the table
  // refuses to delete a record still referred to.
  if (const uint32_t c = Etablissement(a).NumeroCoordonnees; c != 0) {
    // A copy is changed and written straight to the table. This service's own ModifierSurModele
    // would not do: its hook GarderCoordonnees would put the stored contact number back. The
    // number to delete was read into c beforehand, so it survives the link's reset.
    TypeEtablissement e = Etablissement(a);
    e.NumeroCoordonnees = 0;
    B->XiEtablissement()->Modifier(N, e);
    ServiceRequis<IServiceCoordonnees>(B)->Supprimer(c);
  }
  // Relations have no meaning without their establishment, so they are deleted: one by one for the
  // orientations and specialities, as an array for the options and first languages, where an error
  // cancels the array.
  if (auto l = De(B->XiRelationOrientationEtablissement(), N); !l.empty()) {
    IPtr<IServiceRelationOrientationEtablissement> s =
        ServiceRequis<IServiceRelationOrientationEtablissement>(B);
    for (uint32_t n : l) s->Supprimer(n);
  }
  if (auto l = De(B->XiRelationSpecialiteEtablissement(), N); !l.empty()) {
    IPtr<IServiceRelationSpecialiteEtablissement> s =
        ServiceRequis<IServiceRelationSpecialiteEtablissement>(B);
    for (uint32_t n : l) s->Supprimer(n);
  }
  if (auto l = De(B->XiRelationOptionEtablissement(), N); !l.empty())
    ServiceRequis<IServiceRelationOptionEtablissement>(B)->SupprimerTableau(l, A);
  if (auto l = De(B->XiRelationEtablissementLV1(), N); !l.empty())
    ServiceRequis<IServiceRelationEtablissementLV1>(B)->SupprimerTableau(l, A);
  // The pupil's orientation itself is kept. It is read in full, loses only its establishment, and
  // is written back, so its other fields do not change.
  if (auto l = De(B->XiOrientationEleve(), N); !l.empty()) {
    IPtr<IServiceOrientationEleve> s = ServiceRequis<IServiceOrientationEleve>(B);
    for (uint32_t n : l) {
      TypeOrientationEleve o;
      B->XiOrientationEleve()->LireExistant(n, o);
      o.NumeroEtablissement = 0;
      s->Modifier(n, o);
    }
  }
  // The pupils stay as well; their last establishment becomes 0.
  if (auto l = ArticlesDontChampVaut(B->XiEleve(), u"NumeroDernierEtablissement", N); !l.empty()) {
    IPtr<IServiceEleve> s = ServiceRequis<IServiceEleve>(B);
    for (uint32_t n : l) s->ModifierDernierEtablissement(n, 0);
  }
  // Deleting a history record may delete others.
  if (auto l = De(B->XiHistorique(), N); !l.empty()) {
    IPtr<IServiceHistorique> s = ServiceRequis<IServiceHistorique>(B);
    // The list was made before the first deletion, so a number in it may be gone by its turn. With
    // records 4 and 7 listed, if deleting 4 also removes 7, the test skips 7 instead of asking the
    // service for a record that no longer exists.
    for (uint32_t n : l)
      if (B->XiHistorique()->ArticleExiste(n)) s->Supprimer(n);
  }
  if (auto l = De(B->XiRelationProfesseurEtablissementVS(), N); !l.empty())
    ServiceRequis<IServiceRelationProfesseurEtablissementVS>(B)->SupprimerTableau(l, A);
}

// --- The in-process twin.

// At least one record of ATable names the establishment, by its declared
// reference or by its field AChamp.
bool Refere(TBaseXiSco* B, TXiClientServeur_* ATable, uint32_t N,
            const char16_t* AChamp = u"NumeroEtablissement") {
  // Either way is enough; the search by field is made only when the table reports no declared
  // reference. AChamp has to be given for a table whose field has another name, as for the pupils.
  return B->XiEtablissement()->EstReferenceParTable(N, ATable) ||
         !ArticlesDontChampVaut(ATable, AChamp, N).empty();
}

// Answers whether an establishment can be deleted, without changing anything, so that a caller can
// ask before it tries.
class TIntegriteEtablissement : public TObjetInterfacable,
                                public TNonApplicable_IServiceIntegriteEtablissement {
 public:
  TS_CLASSE(TIntegriteEtablissement, TObjetInterfacable)
  TS_INTERFACES(IServiceIntegriteEtablissement)
  explicit TIntegriteEtablissement(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // The answer and the flag are separate: a pupil or a history record sets the flag, but neither
  // is among the tables whose references give false below. The caller can thus tell an
  // establishment that is still mentioned there from one that is not.
  bool EstSupprimable(uint32_t N, bool& AReferenceParEleveOuHistorique) override {
    TXiEtablissement* t = B->XiEtablissement();
    // The number is verified first; the flag is then set before the first return, so it is
    // meaningful with an answer of false as well as true.
    TCustomXi::VerifierArticleExiste(t, N, false);
    AReferenceParEleveOuHistorique = Refere(B, B->XiEleve(), N, u"NumeroDernierEtablissement") ||
                                     Refere(B, B->XiHistorique(), N);
    // The table's own verdict comes first; the references searched below can only add refusals to
    // it.
    if (!t->PeutSupprimer(N)) return false;
    // Stricter than the deletion, which refuses only for a base establishment: one option relation
    // is enough for false here, although Supprimer would remove that relation and go on. The casts
    // give the list a single element type, which the loop needs since the tables are of different
    // classes.
    for (TXiClientServeur_* r :
         {static_cast<TXiClientServeur_*>(B->XiEtablissementBase()),
          static_cast<TXiClientServeur_*>(B->XiRelationProfesseurEtablissementVS()),
          static_cast<TXiClientServeur_*>(B->XiRelationOrientationEtablissement()),
          static_cast<TXiClientServeur_*>(B->XiRelationOptionEtablissement()),
          static_cast<TXiClientServeur_*>(B->XiRelationEtablissementLV1()),
          static_cast<TXiClientServeur_*>(B->XiOrientationEleve())})
      if (Refere(B, r, N)) return false;
    return true;
  }

 private:
  TBaseXiSco* B;
};

}  // namespace service_etablissement

const TDeclarationService& DeclarationServiceEtablissement() {
  using enum TypeOperationDeclaree;
  using namespace service_etablissement;
  using C = TypeCoordonnees;
  using S = IServiceCoordonnees;
  // A setter left to the service frame; AChamp names the record's field where it is given.
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp = u"") {
    return TOperationDeclaree{.Methode = AMethode, .Genre = Modification, .Champ = AChamp};
  };
  // A setter whose hook takes the place of the default operation, where Avant only precedes it.
  // The hook must then do the modifiable check itself; the address setters get it from
  // CoordonneesDe.
  auto Propre = [](const char16_t* AMethode, THookDeclare AHook) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Remplacer = std::move(AHook)};
  };
  using U = UString;
  // Parameters are found by their text, here, in the hooks and in the links: ANumeroVille must be
  // spelt alike in all of them and in the interface, and the compiler does not notice a
  // difference. In the links, a town, a department, a country or a zone may be 0, which clears it,
  // while the kind of establishment must exist. The parts of ACoordonnees are reached by a dotted
  // path.
  static const TDeclarationService d{
      .Nom = u"TServiceEtablissement",
      .Interface = IServiceEtablissement::IID,
      .Table = &Etablissements,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele, .Avant = &SansCoordonnees},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierSurModele",
            .Genre = ModificationSurModele,
            .Avant = &GarderCoordonnees},
           Champ(u"ModifierNom"),
           Champ(u"ModifierAbreviation"),
           Champ(u"ModifierSigle"),
           Champ(u"ModifierGenreEtablissement", u"NumeroGenreEtablissement"),
           Champ(u"ModifierAcademie"),
           Champ(u"ModifierZone", u"NumeroZone"),
           Champ(u"ModifierStatut"),
           Champ(u"ModifierUtilisation"),
           Champ(u"ModifierNumeroRNE"),
           Propre(u"ModifierCoordonnees", &ModifierCoordonnees),
           Propre(u"ModifierAdresse1",
                  ChampCoordonnees<U>(
                      u"AAdresse1", [](C& c, const U& v) { c.Adresse1 = v; },
                      [](S* s, uint32_t n, const U& v) { s->ModifierAdresse1(n, v); })),
           Propre(u"ModifierAdresse2",
                  ChampCoordonnees<U>(
                      u"AAdresse2", [](C& c, const U& v) { c.Adresse2 = v; },
                      [](S* s, uint32_t n, const U& v) { s->ModifierAdresse2(n, v); })),
           Propre(u"ModifierAdresse3",
                  ChampCoordonnees<U>(
                      u"AAdresse3", [](C& c, const U& v) { c.Adresse3 = v; },
                      [](S* s, uint32_t n, const U& v) { s->ModifierAdresse3(n, v); })),
           Propre(u"ModifierAdresse4",
                  ChampCoordonnees<U>(
                      u"AAdresse4", [](C& c, const U& v) { c.Adresse4 = v; },
                      [](S* s, uint32_t n, const U& v) { s->ModifierAdresse4(n, v); })),
           Propre(u"ModifierCodePostal",
                  ChampCoordonnees<U>(
                      u"ACodePostal", [](C& c, const U& v) { c.CodePostal = v; },
                      [](S* s, uint32_t n, const U& v) { s->ModifierCodePostal(n, v); })),
           Propre(u"ModifierVille",
                  ChampCoordonnees<uint32_t>(
                      u"ANumeroVille", [](C& c, const uint32_t& v) { c.NumeroVille = v; },
                      [](S* s, uint32_t n, const uint32_t& v) { s->ModifierNumeroVille(n, v); })),
           Propre(
               u"ModifierDepartement",
               ChampCoordonnees<uint32_t>(
                   u"ANumeroDepartement", [](C& c, const uint32_t& v) { c.NumeroDepartement = v; },
                   [](S* s, uint32_t n, const uint32_t& v) {
                     s->ModifierNumeroDepartement(n, v);
                   })),
           Propre(u"ModifierPays",
                  ChampCoordonnees<uint32_t>(
                      u"ANumeroPays",
                      [](C& c, const uint32_t& v) { c.NumeroPays = v; },
                      [](S* s, uint32_t n, const uint32_t& v) { s->ModifierNumeroPays(n, v); })),
           Propre(u"ModifierTelSecretariat",
                  ChampCoordonnees<U>(
                      u"ATelephoneSecretariat",
                      [](C& c, const U& v) { c.TelephoneFixe = v; },
                      [](S* s, uint32_t n, const U& v) { s->ModifierTelephoneFixe(n, v); })),
           Propre(
               u"ModifierTelScolarite",
               ChampCoordonnees<U>(
                   u"ATelephoneScolarite",
                   [](C& c, const U& v) { c.TelephonePortable = {.Indicatif = {}, .Numero = v}; },
                   [](S* s, uint32_t n, const U& v) {
                     // The prefix is written empty on an existing contact record too, so one
                     // stored there is cleared, as it is when the whole address is converted.
                     s->ModifierTelephonePortable(n, {.Indicatif = {}, .Numero = v});
                   })),
           Propre(u"ModifierFax",
                  ChampCoordonnees<U>(
                      u"AFax", [](C& c, const U& v) { c.AutreTelephone = v; },
                      [](S* s, uint32_t n, const U& v) { s->ModifierAutreTelephone(n, v); })),
           Propre(u"ModifierEmail", &ModifierEmail),
           Propre(u"ModifierSiteInternet",
                  ChampCoordonnees<U>(
                      u"ASiteInternet", [](C& c, const U& v) { c.SiteInternet = v; },
                      [](S* s, uint32_t n, const U& v) { s->ModifierSiteInternet(n, v); })),
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &LibererEtablissement},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &LibererEtablissement}},
      .Liens = {{u"ModifierGenreEtablissement", u"ANumeroGenreEtablissement", &Genres,
                 TypeControleLien::Existant},
                {u"ModifierZone", u"ANumeroZone", &Zones, TypeControleLien::ZeroOuExistant},
                {u"ModifierVille", u"ANumeroVille", &Villes, TypeControleLien::ZeroOuExistant},
                {u"ModifierDepartement", u"ANumeroDepartement", &Departements,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierPays", u"ANumeroPays", &Pays, TypeControleLien::ZeroOuExistant},
                {u"ModifierCoordonnees", u"ACoordonnees.NumeroVille", &Villes},
                {u"ModifierCoordonnees", u"ACoordonnees.NumeroDepartement", &Departements},
                {u"ModifierCoordonnees", u"ACoordonnees.NumeroPays", &Pays}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceEtablissement);

// The twin: no method carries a right, so a remote call is refused.
const TDeclarationService& DeclarationServiceIntegriteEtablissement() {
  using namespace service_etablissement;
  // No operation is declared: the one method comes from TIntegriteEtablissement, over the same
  // table as the main service.
  static const TDeclarationService d{
      .Nom = u"TServiceIntegriteEtablissement",
      .Interface = IServiceIntegriteEtablissement::IID,
      .Table = &Etablissements,
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // The object keeps b without owning it, so it must not be used once the base is gone.
        return Nouveau<TIntegriteEtablissement>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceIntegriteEtablissement);

}  // namespace tessaron
