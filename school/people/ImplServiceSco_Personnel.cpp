// The staff's service of a base (IServicePersonnel, with the photo reads of
// IServicePhotoPersonnel). A created member always has his web and
// workspace logins, made as the teachers' are; a login number the caller
// names is taken only when no other record holds it, with the kind and
// population of its field; a historical homonym hands him its assessments.
// A whole-record change keeps what the server owns: the logins, contact
// details, rights profile, users-base link, Live@edu account and photo. A
// function of the direction grants the sanction right; one outside
// direction, school life, administration and "other" takes the parents'
// information away. A member's web password is his own or an
// administrator's to change. The logins after creation are the inspectors'
// implementation (AuthentifiantsPersonne.h); contact details are made on
// first need; photos are external files when the base serves them. A
// council has one president, convoked as such. The deletion is
// SuppressionPersonnel.cpp's. Rights are checked at dispatch. Main thread
// only.
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/services/InterfaceInvocable.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/base/ConvertisseurPhotos.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_ConvocationConseil.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/interfaces/people/ServiceSco_Personnel.h"
#include "school/interfaces/people/ServiceSco_RelationPersonnelRessource.h"
#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_AutorisationPersonnel.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_FonctionPersonnel.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/settings/TableSco_CopieUtilisateur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/people/AuthentifiantsPersonne.h"
#include "school/people/HooksProfesseur.h"
#include "school/people/SuppressionPersonnel.h"
#include "school/queries/grading/RequetesConseils.h"
#include "school/structure/EtapesSuppression.h"
#include "school/teaching/PhotosIndividus.h"
#include "service/base/ResultatBase.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_personnel {

using service_professeur::AuthentifiantDuGenre;
using service_professeur::CreerAuthentifiantInitial;
using service_professeur::Valeur;

// The authorisations of a file stream read, as the teachers' photos.
constexpr uint32_t KAutorisationsFluxFichier = 12;

constexpr auto& Personnels = TableSco<&TBaseXiSco::XiPersonnel>;
TypePersonnel& PersonnelDeLAppel(TAppelDeclare& a) {
  return *static_cast<TypePersonnel*>(a.Enregistrement);
}
// A copy: the setters change it and have to write it back with Modifier. Two copies held at once
// would overwrite each other's changes, which is why the record is read anew after a call that may
// write it.
TypePersonnel PersonnelLu(const TAppelDeclare& a) {
  return a.Base->XiPersonnel()->Article(a.Numero);
}
// For hooks that change a further field: going through the service gives that change the declared
// checks and hooks of its own operation.
IPtr<IServicePersonnel> ServicePersonnel(TBaseXiSco* B) {
  return ServiceRequis<IServicePersonnel>(B);
}

// --- The logins of a new member.

// The login fields, with the kind each holds.
struct TChampAuthentifiant {
  // A pointer to member, which lets one loop treat the three fields alike.
  uint32_t TypePersonnel::*Champ;
  TypeGenreAuthentifiant Genre;
};
// The fields a creation fills. The imported login is not among them, so DonnerAuthentifiants
// neither checks nor makes one.
constexpr TChampAuthentifiant KChampsInitiaux[] = {
    {&TypePersonnel::NumeroAuthentifiant, GAut_Nebrix},
    {&TypePersonnel::NumeroAuthentifiantENT, GAut_ENT},
    {&TypePersonnel::NumeroAuthentifiantCAS, GAut_CAS},
};

// A login the caller names is taken when no record holds it, forced to the
// kind and population of its field; another's is "Modification
// impossible". One that designates nothing gets the initial login of its
// kind (none for single sign-on).
void DonnerAuthentifiants(TBaseXiSco* B, TypePersonnel& r) {
  TXiAuthentifiant* t = B->XiAuthentifiant();
  // Catches a login named twice within the new record. The member is not stored yet, so
  // NbReferencements still gives 0: with login 25 in the first and third fields, the first pass
  // inserts 25 and the third raises because it is already in the set.
  std::set<uint32_t> LVus;
  for (const TChampAuthentifiant& c : KChampsInitiaux) {
    // A reference into r, so the number assigned at the end of the loop lands in the record
    // CreerPersonnel stores.
    uint32_t& n = r.*c.Champ;
    if (n != 0 && t->ArticleExiste(n)) {
      if (t->NbReferencements(n) != 0 || !LVus.insert(n).second)
        service_professeur::LeverModificationImpossible();
      // No population is passed here, unlike for the inspectors, so the default of
      // AuthentifiantDuGenre applies. The result goes back through the login's service.
      TypeAuthentifiant a = AuthentifiantDuGenre(t->Article(n), c.Genre);
      ServiceRequis<IServiceAuthentifiant>(B)->Modifier(n, a, false);
      continue;
    }
    // Also reached by a number that designates no login: it is replaced rather than refused. Nom
    // and Prenom must already be set in r.
    n = CreerAuthentifiantInitial(B, r.Nom, r.Prenom, c.Genre);
  }
}

// In one level: the logins, the record, a historical homonym's
// assessments, every class but the default one.
uint32_t CreerPersonnel(TBaseXiSco* B, TypePersonnel r) {
  // Opened before the logins, because DonnerAuthentifiants already writes. Valider is reached only
  // when the logins, the member, his homonym's assessments and his classes have all gone through.
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  DonnerAuthentifiants(B, r);
  // Whatever the record held in these two fields is cleared: a new member starts without a photo,
  // which AffecterPhoto gives later.
  r.NumeroFichierExternePhoto = 0;
  r.NumeroVoviVev = 0;
  const uint32_t LCree = B->XiPersonnel()->CreerArticle(r);
  // Needs the new member's number, so it comes after CreerArticle.
  ReprendreHomonymeHistorique(B, LCree);
  // The default class is taken out of the list: with classes 1, 2 and 3, of which 1 is the
  // default, the member is given 2 and 3.
  const uint32_t LDefaut = B->XiClasse()->NumeroClasseVide();
  std::vector<uint32_t> LClasses;
  for (uint32_t k : B->XiClasse()->GetNumerosArticles())
    if (k != LDefaut) LClasses.push_back(k);
  // The service is demanded only when there are classes to give. A base with just the default
  // class can create members without it; with other classes its absence refuses the creation
  // before Valider.
  IPtr<IServiceRelationPersonnelRessource> s =
      ServiceRecense<IServiceRelationPersonnelRessource>(B);
  if (!s && !LClasses.empty()) RefuserServiceNonRecense(u"IServiceRelationPersonnelRessource");
  if (s)
    s->AffecterLesResourcesAuPersonnel(LClasses, TypeGenreRessource::Classe, LCree,
                                       OOT_AnnulerSiErreur);
  LPortee.Valider();
  return LCree;
}

// The table's defaults come first, as they would otherwise overwrite the names. Within this
// namespace the name hides the general Nouveau template, which is why the declarations below write
// ::tessaron::Nouveau.
TypePersonnel Nouveau(TBaseXiSco* B, const UString& ANom, const UString& APrenom) {
  TypePersonnel r;
  B->XiPersonnel()->ValeursParDefaut(r);
  r.Nom = ANom;
  r.Prenom = APrenom;
  return r;
}

// --- Changes.

// The caller's record, with what the server owns kept.
void ModifierSurModele(TAppelDeclare& a) {
  TypePersonnel& LModele = Valeur<TypePersonnel>(a, u"APersonnel");
  // Read before the write, since these are the values to restore.
  const TypePersonnel s = PersonnelLu(a);
  TypePersonnel r = LModele;
  r.Ident = s.Ident;
  r.OrigineCreation = s.OrigineCreation;
  r.NumeroAuthentifiant = s.NumeroAuthentifiant;
  r.NumeroAuthentifiantENT = s.NumeroAuthentifiantENT;
  r.NumeroAuthentifiantCAS = s.NumeroAuthentifiantCAS;
  r.NumeroAuthentifiantImportENT = s.NumeroAuthentifiantImportENT;
  r.NumeroCoordonnees = s.NumeroCoordonnees;
  r.NumeroAutorisation = s.NumeroAutorisation;
  r.NumeroVoviVev = s.NumeroVoviVev;
  r.NumeroCopieUtilisateur = s.NumeroCopieUtilisateur;
  r.EtatLienUtilisateur = s.EtatLienUtilisateur;
  r.NumeroFichierExternePhoto = s.NumeroFichierExternePhoto;
  a.Base->XiPersonnel()->Modifier(a.Numero, r);
  // The caller's model is refreshed from the table, so he sees the values that were kept, not
  // those he sent.
  LModele = PersonnelLu(a);
}

// The function's genre decides the sanction right and the parents'
// information.
void ApresModifierFonction(TAppelDeclare& a) {
  const TypePersonnel p = PersonnelLu(a);
  // A member without a function counts as FP_Aucune, which is outside the four genres below, so
  // clearing the function also takes the parents' information away.
  const TypeGenreFonctionPersonnel g =
      p.NumeroFonction != 0 ? a.Base->XiFonctionPersonnel()->GetGenreFonction(p.NumeroFonction)
                            : FP_Aucune;
  IPtr<IServicePersonnel> s = ServicePersonnel(a.Base);
  // Both changes go through the service and not through p, which was read before them: writing p
  // back would undo them.
  if (g == FP_Direction) s->ModifierAutoriseSanction(a.Numero, true);
  if (g != FP_Direction && g != FP_VieScolaire && g != FP_Administratif && g != FP_Autre)
    s->ModifierDestinataireInfosParent(a.Numero, false);
}

void ModifierLienUtilisateur(TAppelDeclare& a) {
  TypePersonnel p = PersonnelLu(a);
  p.NumeroCopieUtilisateur = Valeur<uint32_t>(a, u"ANumeroUtilisateur");
  // The state follows from the number and is not the caller's to choose: 0 gives ELU_Aucun, any
  // other number ELU_Etabli. The two fields are written in one Modifier and so cannot disagree.
  p.EtatLienUtilisateur = p.NumeroCopieUtilisateur != 0 ? ELU_Etabli : ELU_Aucun;
  a.Base->XiPersonnel()->Modifier(a.Numero, p);
}

// --- Contact details, made on first need.

IPtr<IServiceCoordonnees> Coordonnees(TBaseXiSco* B) {
  return ServiceRequis<IServiceCoordonnees>(B);
}

// The value handed to the contact details' service on the member's record
// (ALisibles: the record the table can read; otherwise one whose number
// designates a record); without one, a record at the table's defaults with
// the value set (APoser) is made and stored, or, with no APoser, a default
// record made and handed the value like an existing one.
struct TSetterCoordonnees {
  const char16_t* Methode;
  // The name of the array variant, or null when there is none.
  const char16_t* Tableau;
  // Decides which check precedes the hook: true asks that the member be modifiable, false only
  // that he pass VerifierMembre.
  bool ControleModifiable;
  // Hands the value to the service for contact details that exist. It also gets the stored record,
  // for setters that change only a part of a field.
  std::function<void(IServiceCoordonnees&, uint32_t, const TypeCoordonnees&, TAppelDeclare&)>
      Donner;
  // Sets the value on a record not yet stored. Leave it empty when the value has to pass the
  // checks of the service's own method.
  std::function<void(TypeCoordonnees&, TAppelDeclare&)> Poser;
};

void ModifierCoordonneesPersonnel(TAppelDeclare& a, const TSetterCoordonnees& s) {
  TypePersonnel p = PersonnelLu(a);
  TypeCoordonnees LStockees;
  // Lire does two jobs: it tests that the number still designates a record and it fetches that
  // record for Donner. A number that cannot be read is treated like 0, and new contact details
  // take its place.
  if (p.NumeroCoordonnees != 0 && a.Base->XiCoordonnees()->Lire(p.NumeroCoordonnees, LStockees)) {
    s.Donner(*Coordonnees(a.Base), p.NumeroCoordonnees, LStockees, a);
    return;
  }
  TypeCoordonnees n;
  a.Base->XiCoordonnees()->ValeursParDefaut(n);
  if (s.Poser) s.Poser(n, a);
  // The service writes the new number into p.NumeroCoordonnees; the next line stores it on the
  // member. Donner, when it is needed, comes after both, so the member already names the record it
  // changes.
  Coordonnees(a.Base)->CreerSurModele(n, p.NumeroCoordonnees);
  a.Base->XiPersonnel()->Modifier(a.Numero, p);
  // Only for setters without Poser, such as ModifierEmail. The others already put their value in n
  // before it was created.
  if (!s.Poser) s.Donner(*Coordonnees(a.Base), p.NumeroCoordonnees, n, a);
}

const std::vector<TSetterCoordonnees>& SettersCoordonnees() {
  using C = IServiceCoordonnees;
  using T = TypeCoordonnees;
  using A = TAppelDeclare;
  // Static because the declaration keeps references to these elements: a vector built at each call
  // would leave its hooks pointing at destroyed entries.
  static const std::vector<TSetterCoordonnees> r = {
      {u"ModifierCoordonnees", nullptr, false,
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierSurModele(n, Valeur<TypeCoordonnees>(a, u"ACoordonnees"));
       },
       [](T& t, A& a) { t = Valeur<TypeCoordonnees>(a, u"ACoordonnees"); }},
      {u"ModifierAvecSMS", u"ModifierAvecSMSTableau", false,
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierSMSAutorise(n, Valeur<bool>(a, u"AAvecSMS"));
       },
       [](T& t, A& a) { t.SMSAutorise = Valeur<bool>(a, u"AAvecSMS"); }},
      {u"ModifierAccepteEmail", u"ModifierAccepteEmailTableau", false,
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierEmailAutorise(n, Valeur<bool>(a, u"AAccepteEmail"));
       },
       [](T& t, A& a) { t.EmailAutorise = Valeur<bool>(a, u"AAccepteEmail"); }},
      {u"ModifierAccepteCourrier", u"ModifierAccepteCourrierTableau", false,
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierCourrierPapierAutorise(n, Valeur<bool>(a, u"AAccepteCourrier"));
       },
       [](T& t, A& a) { t.CourrierPapierAutorise = Valeur<bool>(a, u"AAccepteCourrier"); }},
      {u"ModifierPays", u"ModifierPaysTableau", false,
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierNumeroPays(n, Valeur<uint32_t>(a, u"ANumeroPays"));
       },
       [](T& t, A& a) { t.NumeroPays = Valeur<uint32_t>(a, u"ANumeroPays"); }},
      // Through the service even on a new record: its checks of the address.
      {u"ModifierEmail", nullptr, true,
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierEmail(n, Valeur<UString>(a, u"AEmail"),
                         Valeur<bool>(a, u"ACorrDefautEmailAutorise"));
       },
       nullptr},
      // The half of the mobile phone not named keeps its stored value.
      {u"ModifierTelephonePortable", nullptr, true,
       [](C& c, uint32_t n, const T& s, A& a) {
         // The service takes the phone whole, so the stored one is copied and only the number
         // replaced. A phone with prefix 33 and number A, given B, becomes 33 with B; sending a
         // fresh value would lose the 33.
         TypeTelephonePortable t = s.TelephonePortable;
         t.Numero = Valeur<UString>(a, u"ATelephonePortable");
         c.ModifierTelephonePortable(n, t);
       },
       [](T& t, A& a) { t.TelephonePortable.Numero = Valeur<UString>(a, u"ATelephonePortable"); }},
      {u"ModifierIndicatif", nullptr, true,
       [](C& c, uint32_t n, const T& s, A& a) {
         // The mirror of the setter above: the number is kept and the prefix replaced. On new
         // contact details, the number stays at the table's default.
         TypeTelephonePortable t = s.TelephonePortable;
         t.Indicatif = Valeur<UString>(a, u"AAIndicatif");
         c.ModifierTelephonePortable(n, t);
       },
       [](T& t, A& a) { t.TelephonePortable.Indicatif = Valeur<UString>(a, u"AAIndicatif"); }},
  };
  return r;
}

// Contact details another record holds are not taken: two holders would
// lose them together.
void ModifierReferenceCoordonnees(TAppelDeclare& a) {
  TypePersonnel p = PersonnelLu(a);
  const uint32_t n = Valeur<uint32_t>(a, u"ANumeroCoordonnees");
  // The member's own contact details are let through although they count a reference, his own.
  // Zero passes too, which is how the link is cleared. For any other number, one reference is
  // enough to refuse.
  if (n != 0 && n != p.NumeroCoordonnees && a.Base->XiCoordonnees()->NbReferencements(n) != 0)
    service_professeur::LeverModificationImpossible();
  // Given the old and the new number before the member is changed; AAvecSuppression is passed on
  // as the caller sent it.
  Coordonnees(a.Base)->FaireSurChangement(p.NumeroCoordonnees, n,
                                          Valeur<bool>(a, u"AAvecSuppression"));
  // Read again, so that the write below starts from what the table holds after the service's call
  // and not from the copy made before it.
  p = PersonnelLu(a);
  p.NumeroCoordonnees = n;
  a.Base->XiPersonnel()->Modifier(a.Numero, p);
}

// --- Logins after creation.

TXiSco<TypePersonnel>* TablePersonnels(TBaseXiSco* b) {
  // A named function, because KLogins holds its address; the one after it does the same for the
  // login queries.
  return b->XiPersonnel();
}
TRequetesAuthentifiant* RequetesPersonnels(TBaseXiSco* b) {
  return b->RequetesAuthentifiantPersonnel();
}
// The shared login code, set up for the staff's table, population and queries. HooksLoginsPersonne
// is given its address, so it must outlive the declaration.
const service_personne::TAuthentifiantsPersonne<TypePersonnel> KLogins({&TablePersonnels,
                                                                        GConnex_PersonnelProfs,
                                                                        &RequetesPersonnels});

// --- Photos.

void AffecterPhoto(TBaseXiSco* B, uint32_t n, const TFluxSerialisable* AStream) {
  // GI_Personnel tells the shared photo code whose number n is; writing, deleting and reading must
  // all pass the same genre to reach the same photo.
  AffecterPhotoIndividu(B, GI_Personnel, n, AStream, KTailleMaxPhotoIndividu);
}

void SupprimerPhoto(TBaseXiSco* B, uint32_t n) {
  SupprimerPhotoIndividu(B, GI_Personnel, n);
}

// --- Class councils.

void EnleverPresident(TBaseXiSco* B, uint32_t AConseil, uint32_t APresident) {
  // The council, the genre and the person must all match, so a member convoked to the same council
  // in another capacity keeps that convocation. When nothing matches, the call ends without an
  // error.
  const std::vector<uint32_t> v =
      LignesDont(B->XiConvocationConseil(), [&](const TypeConvocationConseil& c) {
        return c.NumeroConseil == AConseil && c.GenreConvoque == GCC_President &&
               c.NumeroConvoque == APresident;
      });
  if (!v.empty()) ServiceRequis<IServiceConvocationConseil>(B)->Supprimer(v.front());
}

// The council's president, whoever he was, gives way to APresident.
void RemplacerPresident(TBaseXiSco* B, uint32_t AConseil, uint32_t APresident) {
  // Checked before the transaction opens and before the current president is removed, so an
  // unknown number changes nothing.
  TCustomXi::VerifierArticleExiste(B->XiPersonnel(), APresident, false);
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  uint32_t LConvocation = 0;
  const uint32_t LActuel = B->RequetesConseils()->PresidentDuConseil(AConseil, LConvocation);
  // A council without a president, or whose president is no longer among the staff, has nothing
  // removed here. If APresident already presides, his convocation is removed and made again.
  if (LActuel != 0 && B->XiPersonnel()->ArticleExiste(LActuel))
    EnleverPresident(B, AConseil, LActuel);
  uint32_t LCree = 0;
  // Comes after the removal, because a council has one president. Valider follows both, so the
  // removal is confirmed only together with the new convocation.
  ServiceRequis<IServiceConvocationConseil>(B)->CreerObligatoire(AConseil, GCC_President,
                                                                 APresident, LCree);
  LPortee.Valider();
}

// --- The methods of no declared operation.

class TMethodesPersonnel : public TObjetInterfacable, public TNonApplicable_IServicePersonnel {
 public:
  TS_CLASSE(TMethodesPersonnel, TObjetInterfacable)
  TS_INTERFACES(IServicePersonnel)
  explicit TMethodesPersonnel(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  IPtr<IResultat> Creer(const UString& ANom, const UString& APrenom,
                        uint32_t& ANumeroCree) override {
    // The new number goes back through the parameter; the result object is always null in these
    // creations.
    ANumeroCree = CreerPersonnel(B, Nouveau(B, ANom, APrenom));
    return nullptr;
  }
  IPtr<IResultat> CreerPresident(const UString& ANom, const UString& APrenom,
                                 uint32_t& ANumeroCree) override {
    TypePersonnel r = Nouveau(B, ANom, APrenom);
    // Set before the record is stored, so no second write is needed.
    r.PresidentConseil = true;
    ANumeroCree = CreerPersonnel(B, r);
    return nullptr;
  }
  IPtr<IResultat> CreerEntierement(const TypeOrigineCreationPersonnel& AOrigineCreation,
                                   const UString& ANom, const UString& APrenom,
                                   uint32_t ANumeroCivilite, uint32_t ANumeroFonction,
                                   uint32_t ANumeroAuthentifiant, uint32_t ANumeroAuthentifiantCAS,
                                   uint32_t ANumeroCoordonnees, uint32_t ANumeroAutorisation,
                                   bool AAutoriseSanction, bool APresidentConseil,
                                   bool ADestinataireInfosGenerales, bool ADestinataireInfosParent,
                                   uint32_t& ANumeroCree) override {
    TypePersonnel r = Nouveau(B, ANom, APrenom);
    r.OrigineCreation = AOrigineCreation;
    r.NumeroCivilite = ANumeroCivilite;
    r.NumeroFonction = ANumeroFonction;
    // These two logins are only proposed: DonnerAuthentifiants keeps, refuses or replaces them.
    // There is no parameter for the workspace login, whose field is left as Nouveau set it.
    r.NumeroAuthentifiant = ANumeroAuthentifiant;
    r.NumeroAuthentifiantCAS = ANumeroAuthentifiantCAS;
    // Dropped below when the record is missing or held elsewhere, and the creation goes on.
    // ModifierReferenceCoordonnees raises for details held elsewhere, so a caller who needs to
    // know has to read the member again.
    r.NumeroCoordonnees = ANumeroCoordonnees;
    r.NumeroAutorisation = ANumeroAutorisation;
    r.AutoriseSanction = AAutoriseSanction;
    r.PresidentConseil = APresidentConseil;
    r.DestinataireInfosGenerales = ADestinataireInfosGenerales;
    r.DestinataireInfosParent = ADestinataireInfosParent;
    // Contact details another person holds are not taken.
    if (r.NumeroCoordonnees != 0 &&
        (!B->XiCoordonnees()->ArticleExiste(r.NumeroCoordonnees) ||
         B->XiCoordonnees()->NbReferencements(r.NumeroCoordonnees) != 0))
      r.NumeroCoordonnees = 0;
    ANumeroCree = CreerPersonnel(B, r);
    return nullptr;
  }
  // A member not found leaves these alone.
  void AffecterPhoto(uint32_t ANumeroPersonnel, const TFluxSerialisable*& AStream) override {
    // The qualification is needed: inside the class the plain name finds this method, not the
    // function of the namespace. The same holds for SupprimerPhoto.
    service_personnel::AffecterPhoto(B, ANumeroPersonnel, AStream);
  }
  void SupprimerPhoto(uint32_t ANumeroPersonnel) override {
    service_personnel::SupprimerPhoto(B, ANumeroPersonnel);
  }
  void RemplacerPresidentDuConseilDeClassePar(uint32_t ANumeroConseil,
                                              uint32_t ANumeroPresident) override {
    RemplacerPresident(B, ANumeroConseil, ANumeroPresident);
  }
  void EnleverPresidentDuConseilDeClasse(uint32_t ANumeroConseil,
                                         uint32_t ANumeroPresident) override {
    EnleverPresident(B, ANumeroConseil, ANumeroPresident);
  }
  // Written by hand: any logged user may call it, for himself.
  void ModifierMotDePasseInternet(uint32_t ANumeroPersonnel,
                                  const TypeMotDePasseChiffre& AMotDePasseInternet,
                                  bool AMasquerLeMot) override {
    // The order matters: first the member must exist, then the logged user must be allowed to act
    // for him, and only then is the record read to find his web login.
    TCustomXi::VerifierArticleExiste(B->XiPersonnel(), ANumeroPersonnel, false);
    service_professeur::RefuserAutreIndividu(B, GIA_Personnel, ANumeroPersonnel);
    service_professeur::ModifierMotDePasseDuLogin(
        B, B->XiPersonnel()->Article(ANumeroPersonnel).NumeroAuthentifiant, AMotDePasseInternet,
        AMasquerLeMot);
  }

 private:
  TBaseXiSco* B;
};

// Nothing is written; a member without a readable photo gives none.
class TMethodesPhotoPersonnel : public TObjetInterfacable,
                                public TNonApplicable_IServicePhotoPersonnel {
 public:
  TS_CLASSE(TMethodesPhotoPersonnel, TObjetInterfacable)
  TS_INTERFACES(IServicePhotoPersonnel)
  explicit TMethodesPhotoPersonnel(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  void LirePhoto(uint32_t ANumeroPersonnel, TFluxSerialisable*& AStreamPhoto) override {
    // release gives up ownership, so freeing the stream falls to whoever receives the parameter.
    // LirePhotos hands over its stream in the same way.
    AStreamPhoto = LirePhotoIndividu(B, GI_Personnel, ANumeroPersonnel).release();
  }
  void LirePhotos(std::span<const uint32_t> ANumerosPersonnels,
                  TFluxSerialisable*& AStreamPhotos) override {
    AStreamPhotos = LirePhotosIndividus(B, GI_Personnel, ANumerosPersonnels).release();
  }

 private:
  TBaseXiSco* B;
};

// --- The numbers each parameter designates.

// The parameters' tables, by name (LierParametresParNom).
const std::map<UString, TLiaisonParametre>& Liaisons() {
  // One map for both declarations below, keyed by the exact parameter names of the interfaces. The
  // entries with true carry a whole record, the others a number or an array of numbers. Exceptions
  // for a single method are not made here but in the call to LierParametresParNom.
  static const std::map<UString, TLiaisonParametre> r = {
      {u"ANumeroPersonnel", {&Personnels}},
      {u"ANumeroPresident", {&Personnels}},
      {u"ANumeroCree", {&Personnels}},
      {u"ATableauPersonnel", {&Personnels}},
      {u"ATableauPersonnels", {&Personnels}},
      {u"ANumerosPersonnels", {&Personnels}},
      {u"APersonnel", {&Personnels, true}},
      {u"ANumeroCivilite", {&TableSco<&TBaseXiSco::XiCivilite>}},
      {u"ANumeroFonction", {&TableSco<&TBaseXiSco::XiFonctionPersonnel>}},
      {u"ANumeroAuthentifiant", {&TableSco<&TBaseXiSco::XiAuthentifiant>}},
      {u"ANumeroAuthentifiantCAS", {&TableSco<&TBaseXiSco::XiAuthentifiant>}},
      {u"ANumeroCoordonnees", {&TableSco<&TBaseXiSco::XiCoordonnees>}},
      {u"ANumeroAutorisation", {&TableSco<&TBaseXiSco::XiAutorisationPersonnel>}},
      {u"ANumeroPays", {&TableSco<&TBaseXiSco::XiPays>}},
      {u"ANumeroUtilisateur", {&TableSco<&TBaseXiSco::XiCopieUtilisateur>}},
      {u"ANumeroConseil", {&TableSco<&TBaseXiSco::XiConseilDeClasse>}},
      {u"ACoordonnees", {&TableSco<&TBaseXiSco::XiCoordonnees>, true}},
      {u"AAuthentifiant", {&TableSco<&TBaseXiSco::XiAuthentifiant>, true}},
      {u"AAuthentifiantCAS", {&TableSco<&TBaseXiSco::XiAuthentifiant>, true}},
      {u"AAuthentifiantImportENT", {&TableSco<&TBaseXiSco::XiAuthentifiant>, true}},
  };
  return r;
}

}  // namespace service_personnel

const TDeclarationService& DeclarationServicePersonnel() {
  using enum TypeOperationDeclaree;
  using namespace service_personnel;
  // The setters of one field, with their array variant.
  struct TSetter {
    const char16_t* Methode;
    // The field written. The single and the array operation share it, so they cannot drift apart.
    const char16_t* Champ;
    // Null when the setter has no array variant, as for the names.
    const char16_t* Tableau = nullptr;
    // Run after the write, in both variants. Only ModifierFonction has one, as a new function
    // carries rights with it.
    THookDeclare Apres = nullptr;
  };
  // Static, so that the lambda building the declaration can use it without a capture.
  static const TSetter KSetters[] = {
      {u"ModifierCivilite", u"NumeroCivilite", u"ModifierCiviliteTableau"},
      {u"ModifierNom", u"Nom"},
      {u"ModifierPrenom", u"Prenom"},
      {u"ModifierFonction", u"NumeroFonction", u"ModifierFonctionTableau", &ApresModifierFonction},
      {u"ModifierAutorisation", u"NumeroAutorisation", u"ModifierAutorisationTableau"},
      {u"ModifierAutoriseSanction", u"AutoriseSanction", u"ModifierAutoriseSanctionTableau"},
      {u"ModifierPresidentConseil", u"PresidentConseil"},
      {u"ModifierDestinataireInfosGenerales", u"DestinataireInfosGenerales",
       u"ModifierDestinataireInfosGeneralesTableau"},
      {u"ModifierDestinataireInfosParent", u"DestinataireInfosParent",
       u"ModifierDestinataireInfosParentTableau"},
  };
  static const TDeclarationService d = [] {
    TDeclarationService r{
        .Nom = u"TServicePersonnel",
        .Interface = IServicePersonnel::IID,
        .Table = &Personnels,
        .Operations = {{.Methode = u"ModifierSurModele",
                        .Genre = Modification,
                        .Remplacer = &service_personnel::ModifierSurModele},
                       {.Methode = u"ModifierLienUtilisateur",
                        .Genre = Modification,
                        .Remplacer = &service_personnel::ModifierLienUtilisateur}},
        .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
          return ::tessaron::Nouveau<TMethodesPersonnel>(b);
        },
    };
    for (const TSetter& s : KSetters) {
      r.Operations.push_back(
          {.Methode = s.Methode, .Genre = Modification, .Champ = s.Champ, .Apres = s.Apres});
      // One row of KSetters can give two operations: ModifierCivilite also yields
      // ModifierCiviliteTableau, with the same field and hook, while ModifierNom yields only
      // itself.
      if (s.Tableau)
        r.Operations.push_back({.Methode = s.Tableau,
                                .Genre = Modification,
                                .Champ = s.Champ,
                                .Tableau = true,
                                .Apres = s.Apres});
    }
    // The replaced operations that only read their member.
    std::set<UString> LLecture;
    // Adds an operation whose work is done wholly by its hook. AModifiable is noted twice: in the
    // operation and, when false, in LLecture, from which the wrapper at the end picks its check.
    // An operation added with push_back instead is wrapped with the modifiable check.
    const auto Remplacer = [&](const char16_t* AMethode, THookDeclare h, bool AModifiable,
                               bool ATableau = false, bool ASansSucces = false) {
      if (!AModifiable) LLecture.insert(AMethode);
      r.Operations.push_back({.Methode = AMethode,
                              .Genre = Modification,
                              .Tableau = ATableau,
                              .SansSucces = ASansSucces,
                              .ControlerParDefaut = AModifiable,
                              .Remplacer = std::move(h)});
    };
    for (const TSetterCoordonnees& s : SettersCoordonnees()) {
      // Captures the setter by reference, which holds because SettersCoordonnees returns a static
      // vector that is never changed. The loop variable is itself a reference to the element, not
      // a copy.
      THookDeclare h = [&s](TAppelDeclare& a) { ModifierCoordonneesPersonnel(a, s); };
      Remplacer(s.Methode, h, s.ControleModifiable);
      // The array variant uses the same hook, called with one member's number at a time, and is
      // declared with both ATableau and ASansSucces.
      if (s.Tableau) Remplacer(s.Tableau, h, s.ControleModifiable, true, true);
    }
    Remplacer(u"ModifierReferenceCoordonnees", &service_personnel::ModifierReferenceCoordonnees,
              true);
    // The login operations that need a modifiable member; the others offered by the shared code
    // only check the member with VerifierMembre.
    static const std::set<UString> KLoginsModifiables = {
        u"ModifierAuthentifiant", u"ModifierLoginInternet", u"ModifierLoginCAS"};
    for (const auto& [m, h] : service_personne::HooksLoginsPersonne(&KLogins))
      Remplacer(m.Methode, h, KLoginsModifiables.contains(m.Methode), m.Tableau, m.SansSucces);
    Remplacer(
        u"SupprimerPhotoPourTableau",
        [](TAppelDeclare& a) { ServicePersonnel(a.Base)->SupprimerPhoto(a.Numero); }, false, true);
    r.Operations.push_back({.Methode = u"Supprimer",
                            .Genre = Suppression,
                            .Avant = &AvantSupprimerPersonnel,
                            .Apres = &ApresSupprimerPersonnel});
    // Same hooks as Supprimer, so an array deletion applies the same refusals and the same
    // clearing to its members.
    r.Operations.push_back({.Methode = u"SupprimerTableau",
                            .Genre = Suppression,
                            .Tableau = true,
                            .Avant = &AvantSupprimerPersonnel,
                            .Apres = &ApresSupprimerPersonnel});
    // A hook that replaces the operation checks its member modifiable, or
    // only there.
    for (TOperationDeclaree& o : r.Operations)
      if (o.Remplacer)
        o.Remplacer = [h = o.Remplacer, c = !LLecture.contains(o.Methode),
                       i = service_personne::MembreInconnuImpossible(o.Methode)](TAppelDeclare& a) {
          // The hook, the choice of check and the refusal kind are copied before o.Remplacer is
          // overwritten, so h is the original hook and not this wrapper. The check precedes h
          // because the hooks read the member without testing that he exists.
          if (c)
            TServiceBase::ControlerArticleModifiable(a.Base->XiPersonnel(), a.Numero);
          else
            service_personne::VerifierMembre(a.Base->XiPersonnel(), a.Numero, i);
          h(a);
        };
    using enum TypeControleLien;
    // Called once all operations are in r. The list gives exceptions as method, dot, parameter:
    // there 0 is accepted and clears the link, so ModifierFonction with 0 leaves the member
    // without a function. Elsewhere the same parameter names follow the map.
    LierParametresParNom(r, InterfaceInvocableDe(static_cast<IServicePersonnel*>(nullptr)),
                         Liaisons(),
                         {{u"ModifierCivilite.ANumeroCivilite", ZeroOuExistant},
                          {u"ModifierCiviliteTableau.ANumeroCivilite", ZeroOuExistant},
                          {u"ModifierFonction.ANumeroFonction", ZeroOuExistant},
                          {u"ModifierFonctionTableau.ANumeroFonction", ZeroOuExistant},
                          {u"ModifierAutorisation.ANumeroAutorisation", ZeroOuExistant},
                          {u"ModifierAutorisationTableau.ANumeroAutorisation", ZeroOuExistant},
                          {u"ModifierLienUtilisateur.ANumeroUtilisateur", ZeroOuExistant},
                          {u"ModifierPays.ANumeroPays", ZeroOuExistant},
                          {u"ModifierPaysTableau.ANumeroPays", ZeroOuExistant},
                          {u"ModifierReferenceCoordonnees.ANumeroCoordonnees", ZeroOuExistant}});
    return r;
  }();
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePersonnel);

const TDeclarationService& DeclarationServicePhotoPersonnel() {
  using namespace service_personnel;
  static const TDeclarationService d = [] {
    // Shares the staff's table and parameter map but declares no operations: the two reads are
    // answered by TMethodesPhotoPersonnel, and both carry the special authorisation of a file
    // stream.
    TDeclarationService r{
        .Nom = u"TServicePhotoPersonnel",
        .Interface = IServicePhotoPersonnel::IID,
        .Table = &Personnels,
        .AutorisationsSpeciales = {{u"LirePhoto", KAutorisationsFluxFichier},
                                   {u"LirePhotos", KAutorisationsFluxFichier}},
        .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
          return ::tessaron::Nouveau<TMethodesPhotoPersonnel>(b);
        },
    };
    LierParametresParNom(r, InterfaceInvocableDe(static_cast<IServicePhotoPersonnel*>(nullptr)),
                         Liaisons());
    return r;
  }();
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePhotoPersonnel);

}  // namespace tessaron
