// The wire contract of the zones', sequences', recesses', simulations',
// homework's and visas' interfaces as the clients know them: GUID, slots in
// order with their parameters, the right each asks of a remote caller, and
// what the served proxy binds each parameter to (a number of a table, a
// whole record of a table, a number of the table its genre names, or
// nothing: a position of the day is no number).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/services/InterfaceInvocable.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_Simulation.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/interfaces/grading/ServiceSco_VisaCahierDeTexte.h"
#include "school/interfaces/structure/ServiceSco_SequenceHoraire.h"
#include "school/interfaces/structure/ServiceSco_Zone.h"
#include "school/interfaces/timetable/ServiceSco_Recreation.h"
#include "school/interfaces/timetable/ServiceSco_Sequence.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_SequenceHoraire.h"
#include "school/model/structure/TableSco_Zone.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_Recreation.h"
#include "school/model/timetable/TableSco_Sequence.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/SerialisateurArticle.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {
namespace essai_inscriptions_journee_travaux {
namespace {

using FTable = TXiClientServeur_* (*)(TBaseXiSco*);

// Turns an accessor of the base, given as a template argument, into a plain function of type
// FTable. Accessors that return different table classes can then sit in one list, and the list can
// be written before any base exists: the base is passed only when a binding is checked.
template <auto F>
TXiClientServeur_* T(TBaseXiSco* b) {
  // The concrete table pointer converts here to the common TXiClientServeur_*, which is what the
  // serialisers' Table() is compared with.
  return (b->*F)();
}

// Each value selects one branch of the switch in the test. Numero and Enregistrement require a
// given serialiser class and a given table, Genre requires the list of tables tied to a genre
// type, and Aucune requires that none of the three known serialiser classes is found.
enum class TypeLiaison { Numero, Enregistrement, Genre, Aucune };

// One expected binding, found by method name and parameter path. The views point to string
// literals, which live as long as the program; a view on a temporary string would dangle, because
// the list is kept in a static.
struct TLiaison {
  std::u16string_view Methode, Parametre;  // "A....Elements" for an array's elements
  // This field holds the kind of binding, of which the enumerator Genre is just one value.
  TypeLiaison Genre;
  // Called only in the Numero and Enregistrement branches, so a null pointer is harmless for the
  // two other kinds and would crash for these.
  FTable Table;  // nil for Genre and Aucune
};
// What is expected of one interface. The slots are compared in full, while the bindings are a
// chosen list: a parameter without an entry, such as ACode of ModifierCode, has only its name and
// position checked.
struct TInscription {
  const char* Nom;
  TGUID Guid;
  // Written out by hand next to the IID, so that a change of the constant in the interface's
  // header shows up as a failure instead of being followed silently.
  const char* Texte;  // the GUID as the clients know it
  // "Method(param, ...)", then " !" when it asks AdministrateurOuSuperviseur
  // instead of Base.Modifier.
  std::vector<std::string> Slots;
  // The order of these entries has no effect, as each is looked up by name.
  std::vector<TLiaison> Liaisons;
};

// Renders the registered methods in the notation of TInscription::Slots, so that one vector
// comparison covers names, parameter order, slot order and rights. Supprimer of IServiceZone, for
// example, gives "Supprimer(ANumeroZone, AForcerSiParDefaut) !".
std::vector<std::string> Slots(const TInterfaceInvocable& i) {
  std::vector<std::string> r;
  for (const TInfoMethodeType& m : i.Methodes()) {
    std::string s = VersUtf8(m.Nom) + "(";
    // The separator goes before each parameter except the first, so a method without parameters
    // gives "()", as in "RemplirSequencesParDefaut() !".
    for (size_t p = 0; p < m.Parametres.size(); ++p)
      s += (p ? ", " : "") + VersUtf8(m.Parametres[p].Nom);
    s += ")";
    // Base.Modifier is the usual case and leaves no mark. Any right other than the two known ones
    // is appended after " ?", which no expected line contains, so the comparison fails and its
    // message shows the right found. An empty right leaves a bare " ?" and fails too.
    if (m.Droit == u"AdministrateurOuSuperviseur")
      s += " !";
    else if (m.Droit != u"Base.Modifier")
      s += " ?" + VersUtf8(m.Droit);
    r.push_back(s);
  }
  return r;
}

// The list is built at the first call and kept. To add a method, put its line at its slot position
// in Slots, then add entries to Liaisons for those of its parameters whose binding matters.
const std::vector<TInscription>& Inscriptions() {
  using B = TBaseXiSco;
  using enum TypeLiaison;
  // Short names for the tables used several times below. They are local, but the static list
  // copies the function pointers, so nothing refers back to them after the call.
  const FTable Zones = &T<&B::XiZone>, Seqs = &T<&B::XiSequence>,
               Horaires = &T<&B::XiSequenceHoraire>, Recres = &T<&B::XiRecreation>,
               Sims = &T<&B::XiSimulation>, Profs = &T<&B::XiProfesseur>,
               Tafs = &T<&B::XiTravailAFaire>, Cahiers = &T<&B::XiCahierDeTexte>,
               Dossiers = &T<&B::XiDossierProgression>, Visas = &T<&B::XiVisaCahierDeTexte>;
  static const std::vector<TInscription> v = {
      {"IServiceZone",
       IServiceZone::IID,
       "{2C25FF07-E67B-4C56-B771-2F43F28226A3}",
       {"CreerSurModele(AZone, ANumeroCree)", "Creer(ALibelle, ANumeroCree)",
        "Modifier(ANumeroZone, AZone)", "Supprimer(ANumeroZone, AForcerSiParDefaut) !",
        "SupprimerTableau(ATableauZones, AOption) !"},
       {{u"CreerSurModele", u"AZone", Enregistrement, Zones},
        {u"CreerSurModele", u"ANumeroCree", Numero, Zones},
        {u"Creer", u"ANumeroCree", Numero, Zones},
        {u"Modifier", u"ANumeroZone", Numero, Zones},
        {u"Modifier", u"AZone", Enregistrement, Zones},
        {u"Supprimer", u"ANumeroZone", Numero, Zones},
        {u"SupprimerTableau", u"ATableauZones.Elements", Numero, Zones}}},
      {"IServiceSequence",
       IServiceSequence::IID,
       "{AC46F093-F6C4-47CD-93CE-2805C0B0FF40}",
       {"CreerSurModele(ASequence, ANumeroCree)", "Creer(ACode, APlaceDebut, ADuree, ANumeroCree)",
        "Modifier(ANumeroSequence, ASequence)", "Supprimer(ANumeroSequence)"},
       {{u"CreerSurModele", u"ASequence", Enregistrement, Seqs},
        {u"CreerSurModele", u"ANumeroCree", Numero, Seqs},
        {u"Creer", u"ANumeroCree", Numero, Seqs},
        {u"Creer", u"APlaceDebut", Aucune, nullptr},
        {u"Modifier", u"ANumeroSequence", Numero, Seqs},
        {u"Modifier", u"ASequence", Enregistrement, Seqs},
        {u"Supprimer", u"ANumeroSequence", Numero, Seqs}}},
      {"IServiceSequenceHoraire",
       IServiceSequenceHoraire::IID,
       "{895D381F-2830-486A-9F86-B35087449C29}",
       {"ModifierCode(ASequence, ACode)", "ModifierAffichageEcran(ASequence, AAfficher)",
        "ModifierAffichageImpression(ASequence, AAfficher)", "RemplirSequencesParDefaut() !",
        "InitialiserSequencesDepuis(ASequences) !"},
       {{u"ModifierCode", u"ASequence", Aucune, nullptr},
        {u"ModifierAffichageEcran", u"ASequence", Aucune, nullptr},
        {u"ModifierAffichageImpression", u"ASequence", Aucune, nullptr},
        {u"InitialiserSequencesDepuis", u"ASequences.Elements", Enregistrement, Horaires}}},
      {"IServiceRecreation",
       IServiceRecreation::IID,
       "{8222CA45-A9AA-46D5-97AB-791839AE3D55}",
       {"Creer(ALibelle, APlace, AActive, AOrigineCreation, ANumeroCree)",
        "ModifierLibelle(ANumeroRecreation, ALibelle)", "ModifierPlace(ANumeroRecreation, APlace)",
        "ModifierActive(ANumeroRecreation, AActive)",
        "ModifierPlaceDePreexistante(ANumeroRecreation, APlace) !", "Supprimer(ANumeroRecreation)",
        "SupprimerTableau(ATableauRecreation, AOption)"},
       {{u"Creer", u"ANumeroCree", Numero, Recres},
        {u"Creer", u"APlace", Aucune, nullptr},
        {u"ModifierLibelle", u"ANumeroRecreation", Numero, Recres},
        {u"ModifierPlace", u"ANumeroRecreation", Numero, Recres},
        {u"ModifierPlace", u"APlace", Aucune, nullptr},
        {u"ModifierActive", u"ANumeroRecreation", Numero, Recres},
        {u"ModifierPlaceDePreexistante", u"ANumeroRecreation", Numero, Recres},
        {u"Supprimer", u"ANumeroRecreation", Numero, Recres},
        {u"SupprimerTableau", u"ATableauRecreation.Elements", Numero, Recres}}},
      {"IServiceSimulation",
       IServiceSimulation::IID,
       "{0D5115EC-702E-400B-9F9A-2C2BBACEFCDB}",
       {"CreerSurModele(ASimulation, ANumeroCree)",
        "Creer(ANumeroProfesseur, ALibelle, ANumeroCree)",
        "Dupliquer(ANumeroSimulationACopier, ANumeroProfesseur, ALibelle, ANumeroCree)",
        "ModifierLibelle(ANumeroSimulation, ALibelle)", "Supprimer(ANumeroSimulation)",
        "SupprimerTableau(ATableauSimulations, AOption)"},
       {{u"CreerSurModele", u"ASimulation", Enregistrement, Sims},
        {u"CreerSurModele", u"ANumeroCree", Numero, Sims},
        {u"Creer", u"ANumeroProfesseur", Numero, Profs},
        {u"Creer", u"ANumeroCree", Numero, Sims},
        {u"Dupliquer", u"ANumeroSimulationACopier", Numero, Sims},
        {u"Dupliquer", u"ANumeroProfesseur", Numero, Profs},
        {u"Dupliquer", u"ANumeroCree", Numero, Sims},
        {u"ModifierLibelle", u"ANumeroSimulation", Numero, Sims},
        {u"Supprimer", u"ANumeroSimulation", Numero, Sims},
        {u"SupprimerTableau", u"ATableauSimulations.Elements", Numero, Sims}}},
      {"IServiceTravailAFaire",
       IServiceTravailAFaire::IID,
       "{E05C4606-9FAF-4D58-8651-AE5C5A9D6E79}",
       {"Creer(ALibelle, ADate, AGenreTAF, ANumeroCree)",
        "CreerDeCahierDeTexte(ANumeroCahierDeTexte, AGenreTAF, ALibelle, ADate, ANumeroCree, "
        "ANumeroRelationCreee)",
        "CreerDeDossierProgression(ANumeroDossierProgression, ANumeroProfesseur, AGenreTAF, "
        "ATitre, ANumeroCree)",
        "CopierSurCahierDeTexte(ANumeroTravail, ANumeroCahier, AActualiserDate, "
        "ACopierRelationTAFEleve, ANumeroCree)",
        "CopierSurDossierProgression(ANumeroTravail, ANumeroDossierProgression, "
        "ANumeroProfesseur, ANumeroCree)",
        "ActualiserDatesTAFDeCahierDeTexte(ANumeroCahier)",
        "AffecterAuCoursEtDomaine(ANumeroProfesseur, ANumeroElement, ATableauCoursDomaine)",
        "Modifier(ANumeroTravailAFaire, ATravailAFaire)",
        "ModifierLibelle(ANumeroTravailAFaire, ALibelle)",
        "ModifierDate(ANumeroTravailAFaire, ADate)", "ModifierTitre(ANumeroTravailAFaire, ATitre)",
        "Supprimer(ANumeroTravailAFaire, ASuppressionFichierExterne)",
        "SupprimerTableau(ATableauTravailAFaire, ASuppressionFichierExterne, AOption)"},
       {{u"Creer", u"ANumeroCree", Numero, Tafs},
        {u"CreerDeCahierDeTexte", u"ANumeroCree", Numero, Tafs},
        {u"CreerDeDossierProgression", u"ANumeroCree", Numero, Tafs},
        {u"CopierSurCahierDeTexte", u"ANumeroCree", Numero, Tafs},
        {u"CopierSurDossierProgression", u"ANumeroCree", Numero, Tafs},
        {u"CreerDeCahierDeTexte", u"ANumeroCahierDeTexte", Numero, Cahiers},
        {u"CreerDeCahierDeTexte", u"ANumeroRelationCreee", Numero,
         &T<&B::XiRelationCahierDeTexteElement>},
        {u"CreerDeDossierProgression", u"ANumeroDossierProgression", Numero, Dossiers},
        {u"CopierSurDossierProgression", u"ANumeroDossierProgression", Numero, Dossiers},
        {u"CreerDeDossierProgression", u"ANumeroProfesseur", Numero, Profs},
        {u"CopierSurDossierProgression", u"ANumeroProfesseur", Numero, Profs},
        {u"AffecterAuCoursEtDomaine", u"ANumeroProfesseur", Numero, Profs},
        {u"CopierSurCahierDeTexte", u"ANumeroTravail", Numero, Tafs},
        {u"CopierSurDossierProgression", u"ANumeroTravail", Numero, Tafs},
        {u"CopierSurCahierDeTexte", u"ANumeroCahier", Numero, Cahiers},
        {u"ActualiserDatesTAFDeCahierDeTexte", u"ANumeroCahier", Numero, Cahiers},
        {u"AffecterAuCoursEtDomaine", u"ANumeroElement", Numero, Tafs},
        {u"AffecterAuCoursEtDomaine", u"ATableauCoursDomaine.Cours.Elements", Numero,
         &T<&B::XiCours>},
        {u"Modifier", u"ATravailAFaire", Enregistrement, Tafs},
        {u"Modifier", u"ANumeroTravailAFaire", Numero, Tafs},
        {u"ModifierLibelle", u"ANumeroTravailAFaire", Numero, Tafs},
        {u"ModifierDate", u"ANumeroTravailAFaire", Numero, Tafs},
        {u"ModifierTitre", u"ANumeroTravailAFaire", Numero, Tafs},
        {u"Supprimer", u"ANumeroTravailAFaire", Numero, Tafs},
        {u"SupprimerTableau", u"ATableauTravailAFaire.Elements", Numero, Tafs}}},
      {"IServiceVisaCahierDeTexte",
       IServiceVisaCahierDeTexte::IID,
       "{A6F70CDC-338E-4572-A5ED-CEB714B3681E}",
       {"CreerSurModele(AVisaCahierDeTexte, ANumeroCree)",
        "Creer(ANumeroCahierDeTexte, AGenreIndividu, ANumeroIndividu, ADateVisa, ANumeroCree)",
        "ModifierDateVisa(ANumeroVisaCahierDeTexte, ADateVisa)",
        "ModifierDateVisaTableau(ATableauVisasCahierDeTexte, ADateVisa, AOption)",
        "ModifierCommentaire(ANumeroVisaCahierDeTexte, ACommentaire)",
        "ModifierCommentaireTableau(ATableauVisasCahierDeTexte, ACommentaire, AOption)",
        "Supprimer(ANumeroVisaCahierDeTexte)",
        "SupprimerTableau(ATableauVisasCahierDeTexte, AOption)"},
       {{u"CreerSurModele", u"AVisaCahierDeTexte", Enregistrement, Visas},
        {u"CreerSurModele", u"ANumeroCree", Numero, Visas},
        {u"Creer", u"ANumeroCree", Numero, Visas},
        {u"Creer", u"ANumeroCahierDeTexte", Numero, Cahiers},
        {u"Creer", u"ANumeroIndividu", Genre, nullptr},
        {u"ModifierDateVisa", u"ANumeroVisaCahierDeTexte", Numero, Visas},
        {u"ModifierCommentaire", u"ANumeroVisaCahierDeTexte", Numero, Visas},
        {u"Supprimer", u"ANumeroVisaCahierDeTexte", Numero, Visas},
        {u"ModifierDateVisaTableau", u"ATableauVisasCahierDeTexte.Elements", Numero, Visas},
        {u"ModifierCommentaireTableau", u"ATableauVisasCahierDeTexte.Elements", Numero, Visas},
        {u"SupprimerTableau", u"ATableauVisasCahierDeTexte.Elements", Numero, Visas}}},
  };
  // The reference stays valid until the program ends, since the list is a static.
  return v;
}

// Served remotely: the base's proxy carries the description a client gets.
TEST(InscriptionsJourneeTravaux, GuidsSlotsDroitsEtLiaisons) {
  // The school owns the base and the proxies and is declared first, so it outlives the pointers
  // taken from it below.
  essai_structure::TEcoleEssai E;
  TBaseXiSco* b = &*E.Base;
  for (const TInscription& a : Inscriptions()) {
    // All interfaces share the assertions below, so the trace is what tells which one a failure
    // belongs to.
    SCOPED_TRACE(a.Nom);
    const TGUID g = a.Guid;
    // The text is parsed and the values are compared, so the check does not depend on how a GUID
    // is printed.
    EXPECT_EQ(g, TGUID::Depuis(a.Texte));
    // The description is looked up by GUID. A missing one ends the whole test here, before the
    // pointer is used, and the interfaces later in the list are then not checked.
    const TInterfaceInvocable* i = InterfaceInvocable(g);
    ASSERT_TRUE(i);
    EXPECT_EQ(UString(i->Nom), U(a.Nom));
    // Vector equality counts order and length: a method inserted in the middle, two methods
    // swapped or a renamed parameter all fail, even if each method still exists.
    EXPECT_EQ(Slots(*i), a.Slots);
    // From here on the check is on the proxy served for the same GUID, no longer on the registered
    // description alone.
    IPtr<IProxyServiceInvocable> p = E.Proxies.GetProxy(g);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetTypesDeClient(), 10u);
    // The bindings are reached through a second interface of the proxy. The assertion guards the
    // call that follows and, by its message, tells a proxy limited to the process from a served
    // one.
    const auto LAvecInfo = As<IAvecInfoServiceInvocable>(p);
    ASSERT_TRUE(LAvecInfo) << "a proxy in process only";
    // Held for the whole loop, because the method descriptions taken from it are plain pointers.
    IPtr<IInfoServiceInvocable> LInfo = LAvecInfo->GetInfoServiceInvocable();
    for (const TLiaison& l : a.Liaisons) {
      // This trace nests in the interface's, so a failure names the interface, then for instance
      // "Creer.APlaceDebut".
      SCOPED_TRACE(VersUtf8(UString(l.Methode) + u"." + UString(l.Parametre)));
      // Looked up by name and not by slot, so a wrong method name in Liaisons stops the test at
      // the next line.
      TInfoMethodeServiceInvocable* d = LInfo->GetInfoMethodeDeNom(UString(l.Methode));
      ASSERT_TRUE(d);
      // The parameter may be a path into a structure: "ATableauZones.Elements" reaches the
      // elements of an array, and "ATableauCoursDomaine.Cours.Elements" first goes through a field
      // of the parameter.
      const IPtr<ISerialisateurParametre> s = d->GetSerialisateurParametre(UString(l.Parametre));
      // The serialiser's class shows the kind of binding, so all three classes are tried before
      // the switch. The results are plain pointers into s, which keeps the object alive for this
      // turn of the loop. A null s gives three null pointers.
      auto* n = dynamic_cast<TSerialisateurNumeroArticle*>(s.get());
      auto* r = dynamic_cast<TSerialisateurArticle*>(s.get());
      auto* x = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(s.get());
      switch (l.Genre) {
        case TypeLiaison::Numero:
          // Stops before the dereference in the next line when the serialiser is of another class.
          ASSERT_TRUE(n);
          // Table pointers are compared, so it must be the very table of this base, not merely one
          // of the same class. ANumeroProfesseur of Dupliquer, say, has to lead to the teachers
          // and not to the simulations.
          EXPECT_EQ(n->Table(), l.Table(b));
          break;
        case TypeLiaison::Enregistrement:
          ASSERT_TRUE(r);
          // Same identity check for a parameter that carries a whole record: AZone of Modifier
          // must be bound to the zones' table.
          EXPECT_EQ(r->Table(), l.Table(b));
          break;
        case TypeLiaison::Genre:
          ASSERT_TRUE(x);
          // No single table can be expected here, since the genre passed with the number decides.
          // The serialiser must offer the tables that the base associates with
          // TypeGenreIndividuAuteur.
          EXPECT_EQ(x->Tables(), b->GenresAssoc()->Tables(InfoType<TypeGenreIndividuAuteur>()));
          // Two empty lists would also be equal, so the previous line alone would prove nothing if
          // no table were associated.
          EXPECT_FALSE(x->Tables().empty());
          break;
        case TypeLiaison::Aucune:
          // Holds when there is no serialiser at all as well as when there is one of another
          // class. It fails as soon as a position such as APlaceDebut is treated as a record's
          // number.
          EXPECT_FALSE(n || r || x);
          break;
      }
    }
  }
}

}  // namespace
}  // namespace essai_inscriptions_journee_travaux
}  // namespace tessaron
