// The teachers' service of a base (IServiceProfesseur, with the photo
// reads of IServicePhotoProfesseur), called remotely by the desktop clients
// and in process by the imports, patchers, deletions and the base's initial
// records. A created teacher always has a constraints record and his web,
// workspace and grading-client logins; Creer also gives him the empty
// teacher's availabilities and his default levels. A record from a caller
// never takes a login or contact record another person holds, nor a photo
// or Live@edu account; a whole-record change keeps the stored logins,
// contact details, constraints, photo, Live@edu account and connection
// tracking, and the profile unless an administrator calls. The deletion
// and its cascade: SuppressionProfesseur.cpp; the photos: PhotosProfesseur.cpp;
// the history handed back from a historical teacher of the same name at a
// creation or renaming: PassationProfesseurHistorique.cpp. A call that
// would hand over to a service the base does not serve raises "Service non
// recensé": the whole operation is undone. Rights are checked at
// dispatch; an operation with a hook runs in a level of its own. Main
// thread only.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "database/NetResultat.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Format.h"
#include "foundation/services/InterfaceInvocable.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/AuteurRequete.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_RelationProfNiveau.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_AutorisationProfesseur.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_FonctionProf.h"
#include "school/model/people/TableSco_Grade.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationProfesseurDiscipline.h"
#include "school/model/people/TableSco_Statut.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_ModaliteAffectation.h"
#include "school/model/structure/TableSco_ModaliteService.h"
#include "school/model/structure/TableSco_NatureSupport.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_Ville.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/people/HooksProfesseur.h"
#include "school/people/PassationProfesseurHistorique.h"
#include "school/people/PhotosProfesseur.h"
#include "school/people/SuppressionProfesseur.h"
#include "school/teaching/PhotosIndividus.h"
#include "service/base/ResultatBase.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_professeur {

// The authorisations of a file stream read.
constexpr uint32_t KAutorisationsFluxFichier = 12;

// One table descriptor shared by address: both service declarations take it as their table, and
// Liaisons binds the parameters that designate a teacher to it.
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;

// The cast is unchecked, so a hook may call this only in an operation whose record is a
// TypeProfesseur. It returns a reference into the call's own record: what an Avant hook changes
// through it, such as NumeroContraintes in AvantCreer, is what the creation goes on with, with no
// write of its own.
TypeProfesseur& ProfesseurDeLAppel(TAppelDeclare& a) {
  return *static_cast<TypeProfesseur*>(a.Enregistrement);
}
// Lets a hook call the service's own operations, each with its own checks and hooks, instead of
// the functions behind them. ModifierSurModeleAvecCoordonneesEtAuthentifiant chains three of them
// this way.
IPtr<IServiceProfesseur> ServiceProfesseur(TBaseXiSco* B) {
  return ServiceRequis<IServiceProfesseur>(B);
}

// For the callers of ServiceRecense, which test for a null service themselves. Being noreturn, it
// lets ApresCreer use the pointer right after the test.
[[noreturn]] void LeverNonRecense(const char16_t* AInterface) {
  throw EOperationNonApplicable(Format(Charger(RS_ServiceNonRecense), {UString(AInterface)}));
}
// The single refusal for a number that is already taken. It throws, so the statements after a call
// to it run only when nothing was refused.
void LeverModificationImpossible() {
  throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
}

// With AModifiable the table must let the article be modified; without it the article only has to
// exist. Either way a bad number ends in an exception, so a caller that gets control back may read
// the teacher. The declaration places this call in front of each replacing hook.
void ControlerProfesseur(const TAppelDeclare& a, bool AModifiable) {
  if (AModifiable)
    TServiceBase::ControlerArticleModifiable(a.Base->XiProfesseur(), a.Numero);
  else
    TCustomXi::VerifierArticleExiste(a.Base->XiProfesseur(), a.Numero, false);
}

// --- What a caller's record may not take.

// The login fields of a teacher, in the order of their kinds.
constexpr uint32_t TypeProfesseur::*KChampsAuthentifiants[] = {
    &TypeProfesseur::NumeroAuthentifiant,        &TypeProfesseur::NumeroAuthentifiantENT,
    &TypeProfesseur::NumeroAuthentifiantCAS,     &TypeProfesseur::NumeroAuthentifiantTulvanex,
    &TypeProfesseur::NumeroAuthentifiantIManuel, &TypeProfesseur::NumeroAuthentifiantImportENT,
};

// Zero and a number whose article is gone both count as designating nothing. The callers rely on
// this to treat a stale reference like an absent one, rather than hand a service a number it
// cannot find.
bool Designe(TXiClientServeur_* ATable, uint32_t ANumero) {
  return ANumero != 0 && ATable->ArticleExiste(ANumero);
}

// A number of ATable that some record refers to already is another
// person's: "Modification impossible". One that designates nothing is none.
void RefuserDetenu(TXiClientServeur_* ATable, uint32_t& ANumero) {
  // The number is reset in the caller's record, not merely ignored, so that a later step sees an
  // empty field. A login number cleared here is one DonnerAuthentifiantsManquants can then fill.
  if (!Designe(ATable, ANumero)) {
    ANumero = 0;
    return;
  }
  // For number 40: if article 40 is absent, the field has become 0 above; if it exists with no
  // reference, 40 is kept and the new teacher takes it; if one record already refers to it, the
  // creation is refused.
  if (ATable->NbReferencements(ANumero) != 0) LeverModificationImpossible();
}

// A new teacher's record as a caller gives it: the logins and contact
// details no other person holds, each login in one field only, no photo
// nor Live@edu account.
void AssainirNouveau(TBaseXiSco* B, TypeProfesseur& r) {
  // Numbers met so far within this one record. RefuserDetenu cannot see a repeat, as it looks at
  // references in the base and the new teacher is not stored yet. With 12 in both
  // NumeroAuthentifiant and NumeroAuthentifiantCAS, an unreferenced 12 passes twice, but its
  // second insert fails and the creation is refused.
  std::set<uint32_t> LVus;
  for (auto c : KChampsAuthentifiants) {
    RefuserDetenu(B->XiAuthentifiant(), r.*c);
    // Zero is left out of the set: several empty login fields are normal and must not pass for
    // duplicates.
    if (r.*c != 0 && !LVus.insert(r.*c).second) LeverModificationImpossible();
  }
  RefuserDetenu(B->XiCoordonnees(), r.NumeroCoordonnees);
  // These two are cleared without a look at their value, so no refusal can come from them,
  // whatever the caller sent.
  r.NumeroFichierExternePhoto = 0;
  r.NumeroVoviVev = 0;
}

// The records that hang on the teacher and his connection data change
// only through their own operations; the profile only for an
// administrator.
void GarderChampsProteges(const TypeProfesseur& s, TypeProfesseur& r) {
  // s is the stored record and r the one about to be written, so every line copies from s to r. A
  // field added to TypeProfesseur that has its own operation must be added here too, or a
  // whole-record change would overwrite it with the caller's value.
  r.Ident = s.Ident;
  r.OrigineCreation = s.OrigineCreation;
  // Goes through the same list as AssainirNouveau: a login kind added to KChampsAuthentifiants is
  // at once checked at creation and kept on change.
  for (auto c : KChampsAuthentifiants) r.*c = s.*c;
  r.NumeroContraintes = s.NumeroContraintes;
  r.NumeroCoordonnees = s.NumeroCoordonnees;
  r.NumeroFichierExternePhoto = s.NumeroFichierExternePhoto;
  r.NumeroVoviVev = s.NumeroVoviVev;
  r.ParametresInternet = s.ParametresInternet;
  r.DateDerniereTentativeAuthentification = s.DateDerniereTentativeAuthentification;
  r.TentativeConnexionCompteAvecEchec = s.TentativeConnexionCompteAvecEchec;
  // For any other caller the profile sent is replaced by the stored one without an error, so the
  // rest of the record still goes through.
  if (!AdministrateurDeLAppel(true)) r.NumeroAutorisation = s.NumeroAutorisation;
}

// --- Creation.

// The common creation step: a fresh constraints record and the initial
// logins the record lacks.
void AvantCreationComplete(TAppelDeclare& a) {
  TypeProfesseur& r = ProfesseurDeLAppel(a);
  // The cleaning comes first. It turns login numbers that designate nothing into 0, and the last
  // step then sees them as missing. Run after it, the cleaning would examine the logins just given
  // as if the caller had sent them.
  AssainirNouveau(a.Base, r);
  // Overwrites whatever constraints number the caller's record carried, which is why
  // AssainirNouveau does not deal with that field.
  r.NumeroContraintes = CreerContraintesParDefaut(a.Base);
  DonnerAuthentifiantsManquants(a.Base, r);
}

// Both numbers are put in the record before it is stored, so the teacher refers to his constraints
// and logins from the start. What needs his own number waits for ApresCreer.
void AvantCreer(TAppelDeclare& a) {
  TypeProfesseur& r = ProfesseurDeLAppel(a);
  r.NumeroContraintes = CreerContraintesParDefaut(a.Base);
  DonnerAuthentifiantsManquants(a.Base, r);
}

// The empty teacher's availabilities, when he has some, the default
// levels, and the history of a historical teacher of his name.
void ApresCreer(TAppelDeclare& a) {
  // Runs after the creation because each step below needs a.Numero. An exception from any of them
  // undoes the creation as well.
  TBaseXiSco* B = a.Base;
  // Zero means the base has no empty teacher, and the copy is skipped.
  const uint32_t LVide = B->XiProfesseur()->NumeroProfesseurVide();
  if (LVide != 0 && !B->XiDisponibilite()
                         ->ListerDisponibilitesDArticle(LVide, TypeGenreArticleDispo::GA_Professeur)
                         .empty()) {
    // The service is looked up only once there is something to copy. A base that does not serve
    // availabilities can thus still create teachers as long as its empty teacher has none; if he
    // has some, the creation is refused rather than finished without them.
    IPtr<IServiceDisponibilite> d = ServiceRecense<IServiceDisponibilite>(B);
    if (!d) LeverNonRecense(u"IServiceDisponibilite");
    // Copies from the empty teacher to the new one: the source number comes before the target.
    d->CopierArticle(TypeGenreArticleDispo::GA_Professeur, LVide, a.Numero, OOT_ContinuerSiErreur);
  }
  // Unlike the availabilities, the default levels are unconditional, so the service of the levels
  // is required at every Creer.
  ServiceRequis<IServiceRelationProfNiveau>(B)->CreerDefautDuProfesseur(a.Numero);
  // The names are read back from the table by the new number, so the search for a namesake uses
  // what was stored. A result of 0 means no historical teacher bears the name, and nothing is
  // handed over.
  const TypeProfesseur& p = B->XiProfesseur()->Article(a.Numero);
  if (const uint32_t h = ChercherProfesseurHistoriqueHomonyme(B, p.Nom, p.Prenom))
    PasserHistoriqueALaCreation(B, a.Numero, h);
}

// The caller's model is the record created.
void ApresCreerSurModele(TAppelDeclare& a) {
  // Copies the stored record over the caller's AProfesseur, so he gets back the values set on the
  // way: the constraints number, the logins given and the fields AssainirNouveau cleared.
  Valeur<TypeProfesseur>(a, u"AProfesseur") = a.Base->XiProfesseur()->Article(a.Numero);
}

// --- Whole-record changes.

void ModifierSurModele(TAppelDeclare& a) {
  // A reference to the caller's own parameter: it supplies the new values and, at the end,
  // receives the result.
  TypeProfesseur& LModele = Valeur<TypeProfesseur>(a, u"AProfesseur");
  // The restoration comes before the stored record is read for GarderChampsProteges. Should it
  // change a protected field of the teacher, the changed value is then the one kept, not an older
  // copy written back over it.
  if (Valeur<bool>(a, u"ATenterDeRestaurer"))
    RestaurerHistoriqueAuRenommage(a.Base, a.Numero, LModele.Nom, LModele.Prenom);
  // The protected fields are put in a copy. If the write raises, the caller's model still holds
  // what he sent.
  TypeProfesseur r = LModele;
  GarderChampsProteges(ProfesseurLu(a), r);
  EcrireProfesseur(a, r);
  // Read again after the write, so the caller sees the protected fields at their kept values
  // instead of those he sent. A caller who is no administrator finds the former profile here, for
  // instance.
  LModele = ProfesseurLu(a);
}

// In one level: a refused login undoes the record and the contact details.
void ModifierSurModeleAvecCoordonneesEtAuthentifiant(TAppelDeclare& a) {
  IPtr<IServiceProfesseur> s = ServiceProfesseur(a.Base);
  // The last argument is ATenterDeRestaurer: a name changed through this operation does not bring
  // back the history of a historical teacher.
  s->ModifierSurModele(a.Numero, Valeur<TypeProfesseur>(a, u"AProfesseur"), false);
  // ModifierSurModeleAvecAuthentifiant shares this hook but may have no ACoordonnees. A null
  // parameter then means the contact details are left alone, not emptied.
  if (a.Parametre(u"ACoordonnees"))
    s->ModifierCoordonnees(a.Numero, Valeur<TypeCoordonnees>(a, u"ACoordonnees"));
  // The login goes last, on a teacher whose record and contact details are already changed. The
  // exception of a refused login must leave this function, for that is what makes the level undo
  // the two steps before it.
  s->ModifierAuthentifiant(a.Numero, Valeur<TypeAuthentifiant>(a, u"AAuthentifiant"),
                           Valeur<bool>(a, u"AActualiserDateAuthentifiant"));
}

// A new name with the stored first name, or the reverse, may name a
// historical teacher, whose history comes back.
void AvantRenommer(TAppelDeclare& a) {
  // The record of the call already has the new value in the renamed field and the stored one in
  // the other. Renaming a teacher stored as MARTIN Paul to DURAND thus looks for DURAND Paul. Only
  // the history is handled here; the name itself is written by the operation that follows.
  const TypeProfesseur& r = ProfesseurDeLAppel(a);
  RestaurerHistoriqueAuRenommage(a.Base, a.Numero, r.Nom, r.Prenom);
}

// --- Contact details.

IPtr<IServiceCoordonnees> Coordonnees(TBaseXiSco* B) {
  // Raises when the base does not serve contact details, so the callers use the result without
  // testing it.
  return ServiceRequis<IServiceCoordonnees>(B);
}

// One contact setter: the value handed to the contact details' service on
// the teacher's record, or set in a new one at the table's defaults.
struct TSetterCoordonnees {
  // Donner and Poser must set the same field from the same parameter: which of them runs depends
  // only on whether the teacher has contact details yet, and the caller should see no difference.
  const char16_t* Methode;
  // Null when the setter has no array variant; no second operation is then declared.
  const char16_t* Tableau;
  // Receives the service, the number of the existing record, that record as stored, and the call.
  // The stored copy serves the setters that change one part of a compound value.
  std::function<void(IServiceCoordonnees&, uint32_t, const TypeCoordonnees&, TAppelDeclare&)>
      Donner;
  // Works on a record not stored yet, so it sets the field directly and calls no service.
  std::function<void(TypeCoordonnees&, TAppelDeclare&)> Poser;
};

// The hook common to all the contact setters, for one teacher. With details on file only their
// record changes; without them a new record is made and the teacher is written too, to point at
// it.
void ModifierCoordonneesProfesseur(TAppelDeclare& a, const TSetterCoordonnees& s) {
  TypeProfesseur p = ProfesseurLu(a);
  TypeCoordonnees LStockees;
  // A number that Lire cannot find is treated like 0: the teacher gets new details in place of the
  // dangling reference, and the value is not lost.
  if (p.NumeroCoordonnees != 0 && a.Base->XiCoordonnees()->Lire(p.NumeroCoordonnees, LStockees)) {
    s.Donner(*Coordonnees(a.Base), p.NumeroCoordonnees, LStockees, a);
    return;
  }
  TypeCoordonnees n;
  // The defaults go in before Poser, so the one value given overrides its default and the other
  // fields keep theirs. In the reverse order the defaults would wipe the value out.
  a.Base->XiCoordonnees()->ValeursParDefaut(n);
  s.Poser(n, a);
  uint32_t LCree = 0;
  Coordonnees(a.Base)->CreerSurModele(n, LCree);
  // The teacher is written last because the new number is only known once the details are created.
  // Without this write the new record would belong to nobody.
  p.NumeroCoordonnees = LCree;
  EcrireProfesseur(a, p);
}

// The value of the first of the names the call has (a scalar form and its
// array variant name some values differently).
template <class V>
const V& P(const TAppelDeclare& a, std::initializer_list<const char16_t*> ANoms) {
  // The order of the names is the order of preference. P<bool>(a, {AAccepteEmail, AAccepte}) takes
  // AAccepteEmail if the call has it and otherwise AAccepte. The cast is unchecked: V must be the
  // exact type the interface declares for the parameter, as a UString read as a number would give
  // no error.
  for (const char16_t* n : ANoms)
    if (void* v = a.Parametre(n)) return *static_cast<const V*>(v);
  // Reached when the call has none of the names; the error quotes the first one. ANoms must not be
  // empty, since its first element is read here.
  throw EArgumentInvalide(UString(*ANoms.begin()));
}

// To add a contact field, add a row: the declaration derives the operation, its array variant if
// named, and the check of the teacher from it. Rows whose parameter is a town or country number
// also depend on the entry of that name in Liaisons.
const std::vector<TSetterCoordonnees>& SettersCoordonnees() {
  using C = IServiceCoordonnees;
  using T = TypeCoordonnees;
  using A = TAppelDeclare;
  // Static for its lifetime, not just to build it once: the hooks made in
  // DeclarationServiceProfesseur keep references to these rows, so the vector must neither move
  // nor change afterwards.
  static const std::vector<TSetterCoordonnees> r = {
      {u"ModifierAdresse1", nullptr,
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierAdresse1(n, P<UString>(a, {u"AAdresse"}));
       },
       [](T& t, A& a) { t.Adresse1 = P<UString>(a, {u"AAdresse"}); }},
      {u"ModifierAdresse2", nullptr,
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierAdresse2(n, P<UString>(a, {u"AAdresse"}));
       },
       [](T& t, A& a) { t.Adresse2 = P<UString>(a, {u"AAdresse"}); }},
      {u"ModifierAdresse3", nullptr,
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierAdresse3(n, P<UString>(a, {u"AAdresse"}));
       },
       [](T& t, A& a) { t.Adresse3 = P<UString>(a, {u"AAdresse"}); }},
      {u"ModifierAdresse4", nullptr,
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierAdresse4(n, P<UString>(a, {u"AAdresse"}));
       },
       [](T& t, A& a) { t.Adresse4 = P<UString>(a, {u"AAdresse"}); }},
      {u"ModifierCodePostal", nullptr,
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierCodePostal(n, P<UString>(a, {u"ACodePostal"}));
       },
       [](T& t, A& a) { t.CodePostal = P<UString>(a, {u"ACodePostal"}); }},
      {u"ModifierVille", u"ModifierVilleTableau",
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierNumeroVille(n, P<uint32_t>(a, {u"ANumeroVille"}));
       },
       [](T& t, A& a) { t.NumeroVille = P<uint32_t>(a, {u"ANumeroVille"}); }},
      {u"ModifierPays", u"ModifierPaysTableau",
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierNumeroPays(n, P<uint32_t>(a, {u"ANumeroPays"}));
       },
       [](T& t, A& a) { t.NumeroPays = P<uint32_t>(a, {u"ANumeroPays"}); }},
      {u"ModifierTelephoneFixe", nullptr,
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierTelephoneFixe(n, P<UString>(a, {u"ATelephoneFixe"}));
       },
       [](T& t, A& a) { t.TelephoneFixe = P<UString>(a, {u"ATelephoneFixe"}); }},
      // The half of the mobile phone not named keeps its stored value.
      {u"ModifierTelephonePortable", nullptr,
       [](C& c, uint32_t n, const T& s, A& a) {
         // The service takes both halves of the mobile number at once, so a TypeTelephonePortable
         // with only Numero filled in would erase the dialling code. With 33 and 612 stored, a new
         // number 700 hands over 33 and 700.
         TypeTelephonePortable t = s.TelephonePortable;
         t.Numero = P<UString>(a, {u"ATelephonePortable"});
         c.ModifierTelephonePortable(n, t);
       },
       [](T& t, A& a) { t.TelephonePortable.Numero = P<UString>(a, {u"ATelephonePortable"}); }},
      {u"ModifierIndicatif", nullptr,
       [](C& c, uint32_t n, const T& s, A& a) {
         TypeTelephonePortable t = s.TelephonePortable;
         // The name has a double A and must stay so as long as the interface declares it thus. P
         // looks parameters up by exact name, and any other spelling raises EArgumentInvalide.
         t.Indicatif = P<UString>(a, {u"AAIndicatif"});
         c.ModifierTelephonePortable(n, t);
       },
       [](T& t, A& a) { t.TelephonePortable.Indicatif = P<UString>(a, {u"AAIndicatif"}); }},
      {u"ModifierAccepteSMS", u"ModifierAccepteSMSTableau",
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierSMSAutorise(n, P<bool>(a, {u"AAccepteSMS"}));
       },
       [](T& t, A& a) { t.SMSAutorise = P<bool>(a, {u"AAccepteSMS"}); }},
      {u"ModifierAccepteEmail", u"ModifierAccepteEmailTableau",
       [](C& c, uint32_t n, const T&, A& a) {
         // Both names are listed because the same function serves ModifierAccepteEmail and its
         // array variant.
         c.ModifierEmailAutorise(n, P<bool>(a, {u"AAccepteEmail", u"AAccepte"}));
       },
       [](T& t, A& a) {
         t.EmailAutorise = P<bool>(a, {u"AAccepteEmail", u"AAccepte"});
       }},
      {u"ModifierAccepteCourrier", u"ModifierAccepteCourrierTableau",
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierCourrierPapierAutorise(n, P<bool>(a, {u"AAccepteCourrier", u"AAccepte"}));
       },
       [](T& t, A& a) {
         t.CourrierPapierAutorise = P<bool>(a, {u"AAccepteCourrier", u"AAccepte"});
       }},
  };
  return r;
}

// The address goes through the contact details' own rule (the default
// authorisation it adjusts), new details made first when needed.
void ModifierEmail(TAppelDeclare& a) {
  TypeProfesseur p = ProfesseurLu(a);
  IPtr<IServiceCoordonnees> c = Coordonnees(a.Base);
  // Kept apart from the table of contact setters because the address must go through the service
  // even for new details. Placed directly in n, as a Poser function would do, it would bypass the
  // rule applied by the service's ModifierEmail.
  if (!Designe(a.Base->XiCoordonnees(), p.NumeroCoordonnees)) {
    TypeCoordonnees n;
    a.Base->XiCoordonnees()->ValeursParDefaut(n);
    // The new number is written straight into p, which the call below reads again. From there on,
    // old and new details follow the same path.
    c->CreerSurModele(n, p.NumeroCoordonnees);
    EcrireProfesseur(a, p);
  }
  c->ModifierEmail(p.NumeroCoordonnees, P<UString>(a, {u"AEmail"}),
                   P<bool>(a, {u"ACorrDefautEmailAutorise"}));
}

// Replaces the whole contact record, where the setters above change one value. Existing details
// keep their number and take the model's content. Otherwise the model becomes a new record as it
// stands, with no table defaults added first, and the teacher is pointed at it.
void ModifierCoordonnees(TAppelDeclare& a) {
  TypeProfesseur p = ProfesseurLu(a);
  TypeCoordonnees& LModele = Valeur<TypeCoordonnees>(a, u"ACoordonnees");
  if (Designe(a.Base->XiCoordonnees(), p.NumeroCoordonnees)) {
    Coordonnees(a.Base)->ModifierSurModele(p.NumeroCoordonnees, LModele);
    return;
  }
  uint32_t LCree = 0;
  Coordonnees(a.Base)->CreerSurModele(LModele, LCree);
  p.NumeroCoordonnees = LCree;
  EcrireProfesseur(a, p);
}

// A record another owner holds is refused by the contact details' service.
void ModifierNumeroCoordonnees(TAppelDeclare& a) {
  // Zero is accepted by the link check of this parameter and detaches the teacher from his contact
  // details.
  const uint32_t LNouvelles = Valeur<uint32_t>(a, u"ANumeroCoordonnees");
  // Called while the teacher still refers to the former record, as it needs both numbers: it
  // checks the new one and, if AAvecSuppression asks for it, deletes the old. A refusal raises
  // before the teacher is touched.
  Coordonnees(a.Base)->FaireSurChangement(ProfesseurLu(a).NumeroCoordonnees, LNouvelles,
                                          Valeur<bool>(a, u"AAvecSuppression"));
  // The deletion of the former record may have detached the teacher already.
  TypeProfesseur p = ProfesseurLu(a);
  // p has to be a fresh read, taken after the call above. Writing back a copy read before it would
  // restore fields which the deletion has just changed.
  p.NumeroCoordonnees = LNouvelles;
  EcrireProfesseur(a, p);
}

// --- The methods of no declared operation.

class TMethodesProfesseur : public TObjetInterfacable, public TNonApplicable_IServiceProfesseur {
 public:
  // Holds the methods that no entry of Operations describes; the declaration hands it over through
  // MethodesPropres. The TNonApplicable base supplies the rest of the interface, so a method
  // neither overridden here nor declared as an operation has no implementation of this service
  // behind it.
  TS_CLASSE(TMethodesProfesseur, TObjetInterfacable)
  TS_INTERFACES(IServiceProfesseur)
  explicit TMethodesProfesseur(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  IPtr<IResultat> ReInitialiserContraintesTableau(
      std::span<const uint32_t> ATableauProfesseurs,
      const TypeOptionOperationTableau& AOption) override {
    // The namespace must be spelled out: inside the class the bare name finds the member function
    // first, which hides the free function of the same name. The same holds for the other
    // qualified calls below.
    return service_professeur::ReInitialiserContraintesTableau(B, ATableauProfesseurs, AOption);
  }
  // Written by hand: any logged user may call it, for himself.
  void ModifierMotDePasseInternet(uint32_t ANumeroProfesseur,
                                  const TypeMotDePasseChiffre& AMotDePasseInternet,
                                  bool AMasquerLeMot) override {
    // The teacher's number comes from the caller and goes on unchanged with the base. The rule on
    // who may change which password is therefore the business of the function called, not of this
    // wrapper.
    service_professeur::ModifierMotDePasseInternet(B, ANumeroProfesseur, AMotDePasseInternet,
                                                   AMasquerLeMot);
  }
  IPtr<IResultat> OterDisciplines(uint32_t ANumeroProfesseur,
                                  std::span<const uint32_t> ANumerosDisciplines,
                                  const TypeOptionOperationTableau& AOption) override {
    // Takes several disciplines of one teacher and returns a result, whereas OterDiscipline and
    // its array variant are declared operations with a hook.
    return service_professeur::OterDisciplines(B, ANumeroProfesseur, ANumerosDisciplines, AOption);
  }
  IPtr<IResultat> InitialiserMotDePasseTulvanexTableau(
      std::span<const uint32_t> ATableauProfesseurs) override {
    return service_professeur::InitialiserMotDePasseTulvanexTableau(B, ATableauProfesseurs);
  }
  // No modifiable check: the reserved teachers may hold a photo.
  void AffecterPhoto(uint32_t ANumeroProfesseur, const TFluxSerialisable*& AStream) override {
    // Calls the photo function directly, without ControlerProfesseur, which the declaration adds
    // only to operations with a replacing hook.
    AffecterPhotoProfesseur(B, ANumeroProfesseur, AStream);
  }
  void SupprimerPhoto(uint32_t ANumeroProfesseur) override {
    SupprimerPhotoProfesseur(B, ANumeroProfesseur);
  }
  IPtr<IResultat> SupprimerPhotoPourTableau(std::span<const uint32_t> ATableauProfesseurs,
                                            const TypeOptionOperationTableau& AOption) override {
    return SupprimerPhotoProfesseurTableau(B, ATableauProfesseurs, AOption);
  }
  IPtr<IResultat> SupprimerTous(const TypesForcageDonneesBloquantesSR& ADonneesBloquantesAForcer,
                                const TypeEnsembleStatut& AForcerSuppressionCoursDeStatut,
                                const TypeOptionOperationTableau& AOption) override {
    // Both sets of forcings and the option are handed on as they are. This path does not use the
    // hooks declared for Supprimer and SupprimerTableau, so a rule added to those must be
    // considered for SupprimerTousLesProfesseurs too.
    return service_professeur::SupprimerTousLesProfesseurs(
        B, ADonneesBloquantesAForcer, AForcerSuppressionCoursDeStatut, AOption);
  }

 private:
  // A plain pointer set by the constructor and never released here: the base must outlive the
  // object.
  TBaseXiSco* B;
};

// The photo reads: a missing or unreadable photo is left out, never raised.
class TMethodesPhotoProfesseur : public TObjetInterfacable,
                                 public TNonApplicable_IServicePhotoProfesseur {
 public:
  // Serves the photo interface separately from the main one, with reads only; setting and deleting
  // a photo stay in TMethodesProfesseur.
  TS_CLASSE(TMethodesPhotoProfesseur, TObjetInterfacable)
  TS_INTERFACES(IServicePhotoProfesseur)
  explicit TMethodesPhotoProfesseur(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void LirePhoto(uint32_t ANumeroProfesseur, TFluxSerialisable*& AStreamPhoto) override {
    // release() gives the stream up to the caller through the out parameter, and the caller then
    // owns it. When there is no photo he receives null and must test for it.
    AStreamPhoto = LirePhotoIndividu(B, GI_Professeur, ANumeroProfesseur).release();
  }
  void LirePhotos(std::span<const uint32_t> ANumerosProfesseurs,
                  TFluxSerialisable*& AStreamPhotos) override {
    // One stream for the whole list of teachers, handed over to the caller in the same way as for
    // a single photo.
    AStreamPhotos = LirePhotosIndividus(B, GI_Professeur, ANumerosProfesseurs).release();
  }

 private:
  TBaseXiSco* B;
};

// --- The numbers each parameter designates.

// The parameters' tables, by name (LierParametresParNom).
const std::map<UString, TLiaisonParametre>& Liaisons() {
  // A plain key applies to a parameter of that name in whichever method has it; a key of the form
  // Method.Parameter is for that method alone. ANumeroCree is thus a teacher, except in
  // AjouterDiscipline. The entries with true include AProfesseur and ACoordonnees, which the hooks
  // read as whole records and not as numbers. A parameter added under a new name that designates
  // an article needs its entry here.
  static const std::map<UString, TLiaisonParametre> r = {
      {u"ANumeroProfesseur", {&Professeurs}},
      {u"ATableauProfesseurs", {&Professeurs}},
      {u"ATableauProfesseur", {&Professeurs}},
      {u"ANumerosProfesseurs", {&Professeurs}},
      {u"ANumeroCree", {&Professeurs}},
      {u"AProfesseur", {&Professeurs, true}},
      {u"ANumeroCivilite", {&TableSco<&TBaseXiSco::XiCivilite>}},
      {u"ANumeroStatut", {&TableSco<&TBaseXiSco::XiStatut>}},
      {u"ANumeroVille", {&TableSco<&TBaseXiSco::XiVille>}},
      {u"ANumeroVilleNaissance", {&TableSco<&TBaseXiSco::XiVille>}},
      {u"ANumeroPays", {&TableSco<&TBaseXiSco::XiPays>}},
      {u"ANumeroInspecteur", {&TableSco<&TBaseXiSco::XiInspecteurPedagogique>}},
      {u"ANumeroMatierePref", {&TableSco<&TBaseXiSco::XiMatiere>}},
      {u"ANumeroMatiere", {&TableSco<&TBaseXiSco::XiMatiere>}},
      {u"ANumeroAutorisation", {&TableSco<&TBaseXiSco::XiAutorisationProfesseur>}},
      {u"ANumeroAutorisationProfesseur", {&TableSco<&TBaseXiSco::XiAutorisationProfesseur>}},
      {u"ANumeroCoordonnees", {&TableSco<&TBaseXiSco::XiCoordonnees>}},
      {u"ACoordonnees", {&TableSco<&TBaseXiSco::XiCoordonnees>, true}},
      {u"AAuthentifiant", {&TableSco<&TBaseXiSco::XiAuthentifiant>, true}},
      {u"AAuthentifiantENT", {&TableSco<&TBaseXiSco::XiAuthentifiant>, true}},
      {u"AAuthentifiantCAS", {&TableSco<&TBaseXiSco::XiAuthentifiant>, true}},
      {u"AAuthentifiantTulvanex", {&TableSco<&TBaseXiSco::XiAuthentifiant>, true}},
      {u"AAuthentifiantImportENT", {&TableSco<&TBaseXiSco::XiAuthentifiant>, true}},
      {u"ANumeroGrade", {&TableSco<&TBaseXiSco::XiGrade>}},
      {u"ANumeroModaliteAffectation", {&TableSco<&TBaseXiSco::XiModaliteAffectation>}},
      {u"ANumeroModaliteService", {&TableSco<&TBaseXiSco::XiModaliteService>}},
      {u"ANumeroFonctionProf", {&TableSco<&TBaseXiSco::XiFonctionProf>}},
      {u"ANumeroNatureSupport", {&TableSco<&TBaseXiSco::XiNatureSupport>}},
      {u"ANumeroDisciplineRecrut", {&TableSco<&TBaseXiSco::XiDiscipline>}},
      {u"ANumeroDiscipline", {&TableSco<&TBaseXiSco::XiDiscipline>}},
      {u"ANumerosDisciplines", {&TableSco<&TBaseXiSco::XiDiscipline>}},
      {u"ANumeroSallePreferentielle", {&TableSco<&TBaseXiSco::XiSalle>}},
      // The number made by AjouterDiscipline is a discipline link.
      {u"AjouterDiscipline.ANumeroCree", {&TableSco<&TBaseXiSco::XiRelationProfesseurDiscipline>}},
  };
  return r;
}

}  // namespace service_professeur

// Assembles the service in a fixed order: the operations written out with their hooks, the
// one-field setters, the contact setters, the constraints and the logins; then the check wrapped
// around the replacing hooks; then the links of the parameters. The last two steps work on the
// finished list, so a new group of operations must be added before them.
const TDeclarationService& DeclarationServiceProfesseur() {
  using enum TypeOperationDeclaree;
  using namespace service_professeur;
  // The setters of one field: the field, whether the teacher must be
  // modifiable, the array variant.
  struct TSetter {
    // Methode and Tableau are names of the interface's methods and Champ the name of a field of
    // the teacher's record. They are character strings, so the compiler does not catch a misspelt
    // one.
    const char16_t* Methode;
    const char16_t* Champ;
    // Becomes ControlerParDefaut in both the single and the array operation, so the two forms
    // cannot differ on the reserved teachers.
    bool Controle = true;
    // Left null for a field that is only ever changed one teacher at a time, such as NumeroInsee.
    const char16_t* Tableau = nullptr;
  };
  // For a change that merely stores a value. One that needs a computation, a second record or a
  // cap has a hook among the operations below instead, as ModifierQuotiteService has. The row for
  // ModifierInfos yields two operations, ModifierInfos and ModifierInfosTableau, both on the field
  // Infos; the row for ModifierCommentaire yields one.
  static const TSetter KSetters[] = {
      {u"ModifierAbreviationNom", u"AbreviationNom", true, u"ModifierAbreviationNomTableau"},
      {u"ModifierInfos", u"Infos", true, u"ModifierInfosTableau"},
      {u"ModifierCivilite", u"NumeroCivilite", true, u"ModifierCiviliteTableau"},
      {u"ModifierDateNaissance", u"DateNaissance"},
      {u"ModifierVilleNaissance", u"NumeroVilleNaissance", true, u"ModifierVilleNaissanceTableau"},
      {u"ModifierDiplome", u"Diplome", true, u"ModifierDiplomeTableau"},
      {u"ModifierCommentaire", u"Commentaire"},
      {u"ModifierNumeroInsee", u"NumeroInsee"},
      {u"ModifierNomJeuneFille", u"NomJeuneFille"},
      {u"ModifierNUMEN", u"NUMEN"},
      {u"ModifierIDNathan", u"IDNathan"},
      {u"ModifierDestinataireInfosGenerales", u"DestinataireInfosGenerales", true,
       u"ModifierDestinataireInfosGeneralesTableau"},
      {u"ModifierDestinataireInfosParent", u"DestinataireInfosParent", true,
       u"ModifierDestinataireInfosParentTableau"},
      // The profile-free fields of the logins' side: reserved teachers too.
      {u"ModifierAutorisation", u"NumeroAutorisation", false, u"ModifierAutorisationTableau"},
      {u"ModifierAutorisationConsultationCDT", u"ConsultationCDTAutorisee", false,
       u"ModifierAutorisationConsultationCDTTableau"},
      {u"ModifierParametresInternet", u"ParametresInternet", false},
      // The quotas and career fields; the numbers checked by their links.
      {u"ModifierQuotiteAnnuelle", u"QuotiteAnnuelle", true, u"ModifierQuotiteAnnuelleTableau"},
      {u"ModifierMaxHeuresServices", u"MaxHeuresServices", true,
       u"ModifierMaxHeuresServicesTableau"},
      {u"ModifierStatut", u"NumeroStatut", true, u"ModifierStatutTableau"},
      {u"ModifierSallePreferentielle", u"NumeroSallePreferentielle", true,
       u"ModifierSallePreferentielleTableau"},
      {u"ModifierRemplacantPotentiel", u"RemplacantPotentiel", true,
       u"ModifierRemplacantPotentielTableau"},
      {u"ModifierNombreHeuresP1", u"NombreHeuresP1", true, u"ModifierNombreHeuresP1Tableau"},
      {u"ModifierDateEntreeEchelon", u"DateEntreeEchelon", true,
       u"ModifierDateEntreeEchelonTableau"},
      {u"ModifierNoteInspection", u"NoteInspection"},
      {u"ModifierInspecteur", u"NumeroInspecteur"},
      {u"ModifierGrade", u"NumeroGrade", true, u"ModifierGradeTableau"},
      {u"ModifierEchelonGrade", u"EchelonGrade", true, u"ModifierEchelonGradeTableau"},
      {u"ModifierModaliteAffectation", u"NumeroModaliteAffectation", true,
       u"ModifierModaliteAffectationTableau"},
      {u"ModifierModaliteService", u"NumeroModaliteService", true,
       u"ModifierModaliteServiceTableau"},
      {u"ModifierFonctionProf", u"NumeroFonctionProf", true, u"ModifierFonctionProfTableau"},
      {u"ModifierNatureSupport", u"NumeroNatureSupport", true, u"ModifierNatureSupportTableau"},
      {u"ModifierDisciplineRecrut", u"NumeroDisciplineRecrut", true,
       u"ModifierDisciplineRecrutTableau"},
      {u"ModifierSupport", u"Support", true, u"ModifierSupportTableau"},
      {u"ModifierDateGrade", u"DateGrade", true, u"ModifierDateGradeTableau"},
      {u"ModifierDateAffectation", u"DateAffectation", true, u"ModifierDateAffectationTableau"},
      {u"ModifierDateInspection", u"DateInspection", true, u"ModifierDateInspectionTableau"},
      {u"ModifierNumeroGeneration", u"NumeroGeneration", false, u"ModifierNumeroGenerationTableau"},
  };
  // Built once, at the first call, then shared as a constant. The hooks in it must therefore keep
  // no state of a particular call or base: they get both from TAppelDeclare.
  static const TDeclarationService d = [] {
    TDeclarationService r{
        .Nom = u"TServiceProfesseur",
        .Interface = IServiceProfesseur::IID,
        .Table = &Professeurs,
        .Operations =
            {{.Methode = u"CreerSurModele",
              .Genre = CreationSurModele,
              .Avant = &AvantCreationComplete,
              .Apres = &ApresCreerSurModele},
             {.Methode = u"CreerAvecInfosCompletAvecAuthEtContraintesDef",
              .Genre = Creation,
              .ChampsDesParametres = {{u"ANombreDoccurences", u"NombreDOccurences"}},
              .Avant = &AvantCreationComplete},
             {.Methode = u"Creer", .Genre = Creation, .Avant = &AvantCreer, .Apres = &ApresCreer},
             {.Methode = u"ModifierSurModele",
              .Genre = Modification,
              .Remplacer = &ModifierSurModele},
             {.Methode = u"ModifierSurModeleAvecCoordonneesEtAuthentifiant",
              .Genre = Modification,
              .Remplacer = &ModifierSurModeleAvecCoordonneesEtAuthentifiant},
             {.Methode = u"ModifierSurModeleAvecAuthentifiant",
              .Genre = Modification,
              .Remplacer = &ModifierSurModeleAvecCoordonneesEtAuthentifiant},
             {.Methode = u"ModifierNom", .Genre = Modification, .Avant = &AvantRenommer},
             {.Methode = u"ModifierPrenom", .Genre = Modification, .Avant = &AvantRenommer},
             {.Methode = u"ModifierEmail", .Genre = Modification, .Remplacer = &ModifierEmail},
             {.Methode = u"ModifierEmailTableau",
              .Genre = Modification,
              .Tableau = true,
              .Remplacer = &ModifierEmail},
             {.Methode = u"ModifierCoordonnees",
              .Genre = Modification,
              .Remplacer = &ModifierCoordonnees},
             {.Methode = u"ModifierNumeroCoordonnees",
              .Genre = Modification,
              .Remplacer = &ModifierNumeroCoordonnees},
             {.Methode = u"ModifierJoursConcernesDemiPension",
              .Genre = Modification,
              .ControlerParDefaut = false,
              .Remplacer = &ModifierJoursConcernesDemiPension},
             {.Methode = u"ModifierJoursConcernesDemiPensionTableau",
              .Genre = Modification,
              .Tableau = true,
              .ControlerParDefaut = false,
              .Remplacer = &ModifierJoursConcernesDemiPension},
             {.Methode = u"AjouterOuRetirerJoursDansJoursConcernesDemiPension",
              .Genre = Modification,
              .ControlerParDefaut = false,
              .Remplacer = &AjouterOuRetirerJoursDansJoursConcernesDemiPension},
             {.Methode = u"AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau",
              .Genre = Modification,
              .Tableau = true,
              .ControlerParDefaut = false,
              .Remplacer = &AjouterOuRetirerJoursDansJoursConcernesDemiPension},
             {.Methode = u"ModifierQuotiteServiceRendu",
              .Genre = Modification,
              .Avant = &PlafonnerQuotiteRendue},
             {.Methode = u"ModifierQuotiteService",
              .Genre = Modification,
              .Remplacer = &service_professeur::ModifierQuotiteService},
             {.Methode = u"ModifierQuotiteServiceTableau",
              .Genre = Modification,
              .Tableau = true,
              .Remplacer = &service_professeur::ModifierQuotiteService},
             {.Methode = u"AjouterDiscipline",
              .Genre = Modification,
              .ControlerParDefaut = false,
              .Remplacer = &AjouterDiscipline},
             {.Methode = u"AjouterDisciplines",
              .Genre = Modification,
              .ControlerParDefaut = false,
              .Remplacer = &AjouterDisciplines},
             {.Methode = u"SubstituerDisciplinesParDisciplineNumeros",
              .Genre = Modification,
              .Remplacer = &SubstituerDisciplines},
             {.Methode = u"SubstituerDisciplinesParDisciplineNumerosTableau",
              .Genre = Modification,
              .Tableau = true,
              .Remplacer = &SubstituerDisciplines},
             {.Methode = u"ModifierApportHoraireDiscipline",
              .Genre = Modification,
              .ControlerParDefaut = false,
              .Remplacer = &ModifierApportHoraireDiscipline},
             {.Methode = u"OterDiscipline",
              .Genre = Modification,
              .ControlerParDefaut = false,
              .Remplacer = &service_professeur::OterDiscipline},
             {.Methode = u"OterDisciplineTableau",
              .Genre = Modification,
              .Tableau = true,
              .ControlerParDefaut = false,
              .Remplacer = &service_professeur::OterDiscipline},
             {.Methode = u"ModifierMatierePref",
              .Genre = Modification,
              .Remplacer = &service_professeur::ModifierMatierePref},
             {.Methode = u"ModifierMatierePrefTableau",
              .Genre = Modification,
              .Tableau = true,
              .Remplacer = &service_professeur::ModifierMatierePref},
             {.Methode = u"Supprimer",
              .Genre = Suppression,
              .Avant = &AvantSupprimerProfesseur,
              .Apres = &ApresSupprimerProfesseur},
             {.Methode = u"SupprimerTableau",
              .Genre = Suppression,
              .Tableau = true,
              .GardeTableau = &GardeSuppressionProfesseurs,
              .Avant = &AvantSupprimerProfesseur,
              .Apres = &ApresSupprimerProfesseur},
             {.Methode = u"AffecterContraintesInitiales",
              .Genre = Modification,
              .ControlerParDefaut = false,
              .Remplacer = &AffecterContraintesInitiales}},
        .AutorisationsSpeciales = {},
        .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
          // Makes the object for the base it is given, which is how one shared declaration can
          // serve several bases.
          return Nouveau<TMethodesProfesseur>(b);
        },
    };
    for (const TSetter& s : KSetters) {
      // No hook: the operation is described by its field alone, so it is not wrapped by the loop
      // further down and the check travels in ControlerParDefaut.
      r.Operations.push_back({.Methode = s.Methode,
                              .Genre = Modification,
                              .Champ = s.Champ,
                              .ControlerParDefaut = s.Controle});
      if (s.Tableau)
        r.Operations.push_back({.Methode = s.Tableau,
                                .Genre = Modification,
                                .Champ = s.Champ,
                                .Tableau = true,
                                .ControlerParDefaut = s.Controle});
    }
    for (const TSetterCoordonnees& s : SettersCoordonnees()) {
      // Captures the row by reference, which is sound because SettersCoordonnees returns a static
      // vector. If that function ever returned by value, the hooks would be left with dangling
      // references.
      THookDeclare h = [&s](TAppelDeclare& a) { ModifierCoordonneesProfesseur(a, s); };
      // The same hook serves the single and the array form: it only looks at the teacher of the
      // call and at parameters found by name.
      r.Operations.push_back({.Methode = s.Methode, .Genre = Modification, .Remplacer = h});
      if (s.Tableau)
        r.Operations.push_back(
            {.Methode = s.Tableau, .Genre = Modification, .Tableau = true, .Remplacer = h});
    }
    for (const char16_t* m : MethodesContraintes()) {
      // The constraints methods come as bare names, so the array form is recognised by its ending.
      // A method that takes an array of teachers under a name without that suffix would be
      // declared as a single one.
      const bool LTableau = UStringView(m).ends_with(u"Tableau");
      r.Operations.push_back({.Methode = m,
                              .Genre = Modification,
                              .Tableau = LTableau,
                              .Remplacer = HookContrainte(m)});
    }
    // Here the array form and the check come from the entry itself, not from its name. The name
    // only selects the hook, so it must be one that HookAuthentifiant knows.
    for (const TMethodeAuthentifiant& m : MethodesAuthentifiants())
      r.Operations.push_back({.Methode = m.Methode,
                              .Genre = Modification,
                              .Tableau = m.Tableau,
                              .ControlerParDefaut = m.ControleModifiable,
                              .Remplacer = HookAuthentifiant(m.Methode)});
    // A hook that replaces the operation checks its teacher first: an
    // article, and one the table lets be modified unless the operation
    // accepts the reserved teachers.
    for (TOperationDeclaree& o : r.Operations)
      if (o.Remplacer)
        o.Remplacer = [h = o.Remplacer, c = o.ControlerParDefaut](TAppelDeclare& a) {
          // The check raises before the hook has changed anything. h and c are copies, since
          // o.Remplacer is overwritten by this very lambda and a reference to it would end up
          // calling itself. OterDiscipline, declared with false, only needs an existing teacher.
          // Operations added to the list after this loop would run their hook unchecked.
          ControlerProfesseur(a, c);
          h(a);
        };
    // The numbers of other tables named in process: a civility, a profile,
    // a town, a country, contact details, or none.
    using enum TypeControleLien;
    // The null pointer only carries the interface's type and is not dereferenced. The list gives
    // the rule for single parameters: ZeroOuExistant lets 0 through as "none", so
    // ModifierInspecteur with 0 clears the inspector, while Existant refuses it, so a status can
    // be replaced but not removed. Single and array forms are separate keys, each with its own
    // entry.
    LierParametresParNom(
        r, InterfaceInvocableDe(static_cast<IServiceProfesseur*>(nullptr)), Liaisons(),
        {{u"ModifierCivilite.ANumeroCivilite", ZeroOuExistant},
         {u"ModifierAutorisation.ANumeroAutorisation", ZeroOuExistant},
         {u"ModifierVille.ANumeroVille", ZeroOuExistant},
         {u"ModifierPays.ANumeroPays", ZeroOuExistant},
         {u"ModifierNumeroCoordonnees.ANumeroCoordonnees", ZeroOuExistant},
         {u"ModifierStatut.ANumeroStatut", Existant},
         {u"ModifierStatutTableau.ANumeroStatut", Existant},
         {u"ModifierSallePreferentielle.ANumeroSallePreferentielle", ZeroOuExistant},
         {u"ModifierSallePreferentielleTableau.ANumeroSallePreferentielle", ZeroOuExistant},
         {u"ModifierInspecteur.ANumeroInspecteur", ZeroOuExistant},
         {u"ModifierModaliteAffectation.ANumeroModaliteAffectation", ZeroOuExistant},
         {u"ModifierModaliteAffectationTableau.ANumeroModaliteAffectation", ZeroOuExistant},
         {u"ModifierModaliteService.ANumeroModaliteService", ZeroOuExistant},
         {u"ModifierModaliteServiceTableau.ANumeroModaliteService", ZeroOuExistant},
         {u"ModifierFonctionProf.ANumeroFonctionProf", ZeroOuExistant},
         {u"ModifierFonctionProfTableau.ANumeroFonctionProf", ZeroOuExistant},
         {u"ModifierNatureSupport.ANumeroNatureSupport", ZeroOuExistant},
         {u"ModifierNatureSupportTableau.ANumeroNatureSupport", ZeroOuExistant},
         {u"ModifierMatierePref.ANumeroMatiere", ZeroOuExistant},
         {u"ModifierMatierePrefTableau.ANumeroMatiere", ZeroOuExistant},
         {u"ModifierDisciplineRecrut.ANumeroDisciplineRecrut", ZeroOuExistant},
         {u"ModifierDisciplineRecrutTableau.ANumeroDisciplineRecrut", ZeroOuExistant}});
    return r;
  }();
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceProfesseur);

// Declares no operations: both reads come from TMethodesPhotoProfesseur. Each is listed by name
// with the authorisations of a file stream, so another read that returns a stream would need its
// own entry there.
const TDeclarationService& DeclarationServicePhotoProfesseur() {
  using namespace service_professeur;
  static const TDeclarationService d = [] {
    TDeclarationService r{
        .Nom = u"TServicePhotoProfesseur",
        .Interface = IServicePhotoProfesseur::IID,
        .Table = &Professeurs,
        .AutorisationsSpeciales = {{u"LirePhoto", KAutorisationsFluxFichier},
                                   {u"LirePhotos", KAutorisationsFluxFichier}},
        .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
          // A new object for the base given, as for the main service.
          return Nouveau<TMethodesPhotoProfesseur>(b);
        },
    };
    // Shares the table of links with the main service. The two methods here use ANumeroProfesseur
    // and ANumerosProfesseurs, which that table already binds to the teachers, and no special rule
    // for a link is given.
    LierParametresParNom(r, InterfaceInvocableDe(static_cast<IServicePhotoProfesseur*>(nullptr)),
                         Liaisons());
    return r;
  }();
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePhotoProfesseur);

}  // namespace tessaron
