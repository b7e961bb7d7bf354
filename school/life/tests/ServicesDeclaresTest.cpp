// The services declared in this folder through the harness of the declared
// services: each brings one case, how to fill two valid records of its table.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/tests/HarnaisServicesDeclares.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_AbsenceInternat.h"
#include "school/model/life/TableSco_AbsenceRepas.h"
#include "school/model/life/TableSco_Bourse.h"
#include "school/model/life/TableSco_Communication.h"
#include "school/model/life/TableSco_CompagnieAssurance.h"
#include "school/model/life/TableSco_ControleDemiPension.h"
#include "school/model/life/TableSco_DemiJourneeFermeeDEP.h"
#include "school/model/life/TableSco_Dispense.h"
#include "school/model/life/TableSco_DossierMedical.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_Entreprise.h"
#include "school/model/life/TableSco_LettreEnvoyee.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/life/TableSco_MaitreDeStage.h"
#include "school/model/life/TableSco_MemoEleve.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"
#include "school/model/life/TableSco_MotifDeSortie.h"
#include "school/model/life/TableSco_MotifRetard.h"
#include "school/model/life/TableSco_Mutuelle.h"
#include "school/model/life/TableSco_Observation.h"
#include "school/model/life/TableSco_OffreDeStage.h"
#include "school/model/life/TableSco_RegimeSortie.h"
#include "school/model/life/TableSco_SMSType.h"
#include "school/model/life/TableSco_SiegeSocial.h"
#include "school/model/life/TableSco_TypeDeStage.h"
#include "school/model/life/TablesScoCourriers.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_LienParente.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_Profession.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Contrat.h"
#include "school/model/structure/TableSco_Correspondance.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_Ville.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"

namespace tessaron {
namespace harnais_services_declares {

// The not-yet-known motive of absences, made once per base: the tables that
// give it to a new row find it there.
uint32_t MotifNonEncoreConnu(TBaseXiSco* b) {
  // The lookup comes first so that a second call on the same base hands back the row made by the
  // first; a case that fills two records, such as the one for TServiceAbsenceRepas, then gives
  // both of them one motive.
  TXiMotifAbsenceEleve* t = b->XiMotifAbsenceEleve();
  // The table answers with 0 when it holds no such motive, and only then does control go on to the
  // creation below. Any other number is returned as it stands, and nothing is written.
  if (const uint32_t n = t->GetNumeroMotifNonEncoreConnu()) return n;
  TypeMotifAbsenceEleve m;
  t->ValeursParDefaut(m);
  // The origin is set after the defaults because ValeursParDefaut is handed the whole record and
  // could overwrite it. It is what makes this row the application's motive rather than a user's
  // one like those of the TServiceMotifAbsenceEleve case, which set no origin.
  m.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
  m.Code = u"NEC";
  m.Libelle = u"Motif non encore connu";
  // The row goes straight into the table, not through the references helper, which this function
  // does not receive. The number returned is what the caller stores as a motive number.
  return t->CreerArticle(m);
}

// A letter model and an SMS model of their own, that variant 1 points to so
// that each setter of a model number sets another existing row.
void ModelesDeMessages(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, uint32_t& ALettre,
                       uint32_t& ASMS) {
  // The counter lives as long as the process, so it goes on rising from one test or base to the
  // next instead of starting again at 1. One increment serves both rows: the first call makes
  // "Lettre 1" and "SMS 1", the second "Lettre 2" and "SMS 2".
  static int LRang = 0;
  const UString LSuffixe = U(std::to_string(++LRang));
  TypeLettreType l;
  b->XiLettreType()->ValeursParDefaut(l);
  l.Libelle = u"Lettre " + LSuffixe;
  // The new numbers leave through the two reference parameters. Both rows are made on each call,
  // even when the caller wants only one: the TServiceCommunication case drops the letter number
  // and the TServiceLettreEnvoyee case drops the SMS number.
  ALettre = ARefs.Creer(b->XiLettreType(), l);
  TypeSMSTypeCP m;
  b->XiSMSType()->ValeursParDefaut(m);
  m.Libelle = u"SMS " + LSuffixe;
  ASMS = ARefs.Creer(b->XiSMSType(), m);
}

// A company of its own, shared by the records of one test.
uint32_t EntrepriseEssai(TBaseXiSco* b, TReferencesRequisesEssai& ARefs) {
  // The record takes the table's defaults first, then the one field given here. The name has no
  // counter, so each call passes the same "Atelier", unlike the login, class and document helpers
  // below, which number their texts.
  TypeEntreprise e;
  b->XiEntreprise()->ValeursParDefaut(e);
  e.RaisonSociale = u"Atelier";
  return ARefs.Creer(b->XiEntreprise(), e);
}

// A login article of the masters' population, of its own text.
uint32_t LoginMaitreEssai(TBaseXiSco* b, TReferencesRequisesEssai& ARefs,
                          TypeGenreAuthentifiant AGenre) {
  // The counter keeps the logins apart, even when one record takes two of them. The first call
  // gives "maitre1xyz" followed by sixteen letters a, 26 characters in all; the second starts with
  // "maitre2".
  static int LRang = 0;
  TypeAuthentifiant a;
  b->XiAuthentifiant()->InitialiserArticle(&a);
  // The authentication kind is the caller's choice, while the connection kind is fixed to the
  // masters' one. The TServiceMaitreDeStage case calls this twice per record, once with
  // GAut_Nebrix and once with GAut_ENT.
  a.GenreAuthentifiant = AGenre;
  a.GenreConnexion = GConnex_MaitresStages;
  a.Login.SetEnClair(u"maitre" + U(std::to_string(++LRang)) + u"xyz" + U(std::string(16, 'a')));
  return ARefs.Creer(b->XiAuthentifiant(), a);
}

// Rows of the web publication: an event, a news item, a class and an
// establishment document of their own per call.
uint32_t EvenementInternet(TBaseXiSco* b, TReferencesRequisesEssai& ARefs) {
  // The event keeps its default values throughout, since the relation cases that call this need
  // only the number of an existing row, not its content.
  TypeInternetEvenement e;
  b->XiInternetEvenement()->ValeursParDefaut(e);
  return ARefs.Creer(b->XiInternetEvenement(), e);
}
// As with the events, nothing is set beyond the defaults. The two relation cases on news items and
// the case of the questionnaire replies each ask for a fresh one per record, which keeps their two
// variants on different items.
uint32_t ActualiteInternet(TBaseXiSco* b, TReferencesRequisesEssai& ARefs) {
  TypeInternetInfosDiverses a;
  b->XiInternetInfosDiverses()->ValeursParDefaut(a);
  return ARefs.Creer(b->XiInternetInfosDiverses(), a);
}
// Stands for the public of a news item or an event. Callers must pair the number returned with
// InternetPublic_Classe in GenrePublic, because the public's number alone does not say which table
// it belongs to.
uint32_t ClasseInternet(TBaseXiSco* b, TReferencesRequisesEssai& ARefs) {
  // Numbers the class names, "Publique 1", then "Publique 2", so that two records filled in one
  // test get classes with different names.
  static int LRang = 0;
  TypeClasse c;
  b->XiClasse()->ValeursParDefaut(c);
  c.Nom = u"Publique " + U(std::to_string(++LRang));
  return ARefs.Creer(b->XiClasse(), c);
}
// Used by the two relations that attach a document to a news item or to an event. The published
// label is numbered from this function's own counter, which is separate from the counter of the
// classes.
uint32_t DocumentInternet(TBaseXiSco* b, TReferencesRequisesEssai& ARefs) {
  static int LRang = 0;
  TypeDocJointEtablissement d;
  b->XiDocJointEtablissement()->ValeursParDefaut(d);
  d.LienExterne.NatureDocument = DJ_URL;
  d.LienExterne.LibellePublie = u"Affiche " + U(std::to_string(++LRang));
  return ARefs.Creer(b->XiDocJointEtablissement(), d);
}

// Maps a service's name to the function that fills a record of its table. The harness gives the
// record as void*, so each function must cast it to the record type of that very table: a wrong
// cast compiles and corrupts memory. Variant 0 and variant 1 must make two valid records that can
// stand side by side and that differ in the fields to be told apart. Fields left alone keep what
// the record held on entry. The map is built at the first call and the reference stays valid until
// the program ends.
const std::map<UString, TRemplir>& CasServicesDeclares() {
  static const std::map<UString, TRemplir> LCas = {
      {u"TServiceActeurDossier",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         // The one field given here has to differ between the variants, or the two records could
         // not be told apart by it.
         static_cast<TypeActeurDossier*>(ARecord)->Nom =
             AVariante ? u"Un surveillant" : u"Un voisin";
       }},
      {u"TServiceBourse",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& r = *static_cast<TypeBourse*>(ARecord);
         r.Code = AVariante ? u"BN" : u"BD";  // unique
         r.LibelleCourt = AVariante ? u"Nationale" : u"Départ.";
         r.LibelleLong = AVariante ? u"Bourse nationale" : u"Bourse départementale";
         // Flags follow the variant in the same way as texts do, false for 0 and true for 1, so
         // that a value copied from one record to the other is a visible change.
         r.BourseNationale = AVariante != 0;
       }},
      {u"TServiceCompagnieAssurance",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeCompagnieAssurance*>(ARecord)->Nom = AVariante ? u"Assur B" : u"Assur A";
       }},
      {u"TServiceContrat",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& c = *static_cast<TypeContrat*>(ARecord);
         c.Code = AVariante ? u"CDD" : u"CDI";  // unique; the empty one is the default
         c.CodeGestion = AVariante ? u"G2" : u"G1";
         c.LabelCourt = AVariante ? u"Déterminé" : u"Indéterminé";
         c.LabelLong = AVariante ? u"Durée déterminée" : u"Durée indéterminée";
       }},
      {u"TServiceConvocationVieScolaire",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& c = *static_cast<TypeConvocationVieScolaire*>(ARecord);
         // The two moments differ in the day and in the fraction of the day, so a service that
         // kept only one of the two parts would still give a value different from the expected
         // one.
         c.DTConvocation = AVariante ? 45001.5 : 45000.25;
         c.Commentaire = AVariante ? u"avec les parents" : u"seul";
         c.EstReglee = AVariante != 0;
         // Completer works on the record in place and supplies links to other rows that the case
         // does not name itself. The TServiceOrientationEleve case shows this plainly: it reads
         // the pupil's number back from a memo completed in this way. Cases whose table needs a
         // parent row end with this call.
         LRefs.Completer(b->XiConvocationVieScolaire(), ARecord);
       }},
      {u"TServiceConvocationVieScolaireEvenement",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& e = *static_cast<TypeConvocationVieScolaireEvenement*>(ARecord);
         e.GenreConvocationVS = CVS_Comportement;  // no table: any number
         e.NumeroGenreVS = AVariante ? 2 : 1;
         LRefs.Completer(b->XiConvocationVieScolaireEvenement(), ARecord);
       }},
      {u"TServiceDocJointEleve",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& d = *static_cast<TypeDocJointEleve*>(ARecord);
         // The nature of the link is the same in both variants; the published label alone tells
         // the two documents apart, besides what Completer fills in.
         d.LienExterne.NatureDocument = DJ_URL;
         d.LienExterne.LibellePublie = AVariante ? u"Bulletin" : u"Certificat";
         LRefs.Completer(b->XiDocJointEleve(), ARecord);
       }},
      {u"TServiceDocJointEleveServeur",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // This service works on the same record type as the one just above, so the filling is the
         // same. A change to what makes a pupil's document valid has to be made in both cases.
         auto& d = *static_cast<TypeDocJointEleve*>(ARecord);
         d.LienExterne.NatureDocument = DJ_URL;
         d.LienExterne.LibellePublie = AVariante ? u"Bulletin" : u"Certificat";
         LRefs.Completer(b->XiDocJointEleve(), ARecord);
       }},
      {u"TServiceDocJointEtablissement",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         // No Completer here, unlike the pupils' documents: the record is used with its link
         // alone, without a parent row.
         auto& d = *static_cast<TypeDocJointEtablissement*>(ARecord);
         d.LienExterne.NatureDocument = DJ_URL;
         d.LienExterne.LibellePublie = AVariante ? u"Menu" : u"Règlement";
       }},
      {u"TServiceDocJointEtablissementServeur",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& d = *static_cast<TypeDocJointEtablissement*>(ARecord);
         d.LienExterne.NatureDocument = DJ_URL;
         d.LienExterne.LibellePublie = AVariante ? u"Menu" : u"Règlement";
       }},
      {u"TServiceDocumentJoint",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& d = *static_cast<TypeDocumentJoint*>(ARecord);
         d.LienExterne.NatureDocument = DJ_URL;
         d.LienExterne.LibellePublie = AVariante ? u"Exercices" : u"Cours";
         // Its teacher (the table declares no reference to check).
         static int LRang = 0;
         // A new teacher is made on each call, so the two variants belong to different teachers,
         // "PROF1" then "PROF2" on the first two calls. The teacher has to exist before its number
         // can be stored in the document.
         TypeProfesseur p;
         b->XiProfesseur()->ValeursParDefaut(p);
         p.Nom = u"PROF" + U(std::to_string(++LRang));
         d.NumeroProfesseur = LRefs.Creer(b->XiProfesseur(), p);
       }},
      {u"TServiceDocumentJointServeur",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& d = *static_cast<TypeDocumentJoint*>(ARecord);
         d.LienExterne.NatureDocument = DJ_URL;
         d.LienExterne.LibellePublie = AVariante ? u"Exercices" : u"Cours";
         // Its teacher (the table declares no reference to check).
         static int LRang = 0;
         // The counter of this function is not the one of the case above, although both are called
         // LRang: a static local belongs to its own lambda. Each of the two cases therefore starts
         // from "PROF1".
         TypeProfesseur p;
         b->XiProfesseur()->ValeursParDefaut(p);
         p.Nom = u"PROF" + U(std::to_string(++LRang));
         d.NumeroProfesseur = LRefs.Creer(b->XiProfesseur(), p);
       }},
      {u"TServiceDomaineProfessionnel",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeDomaineProfessionnel*>(ARecord)->Libelle =
             AVariante ? u"Bâtiment" : u"Commerce";
       }},
      {u"TServiceDossier",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& d = *static_cast<TypeDossier*>(ARecord);
         // Category, date, comment and both flags all change with the variant, so each of these
         // fields can be set from one record to the other with a visible effect.
         d.GenreCategorieDossier = AVariante ? CD_Social : CD_Comportement;
         d.DateDossier = AVariante ? 45100 : 45000;
         d.Commentaire = AVariante ? u"suite" : u"début";
         d.Deploye = AVariante != 0;
         d.PublicationWeb = AVariante != 0;
         LRefs.Completer(b->XiDossier(), ARecord);
       }},
      {u"TServiceElementDossier",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& e = *static_cast<TypeElementDossier*>(ARecord);
         // The kind of element stays fixed, and publication is the only field given here that
         // changes. The rest of what the record needs comes from Completer.
         e.GenreElement = GE_Punition;
         e.PublicationWeb = AVariante != 0;
         LRefs.Completer(b->XiElementDossier(), ARecord);
       }},
      {u"TServiceEntreprise",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // Variant 1 in a domain, with an insurer and a head office of its own.
         auto& e = *static_cast<TypeEntreprise*>(ARecord);
         // Names the variant as a boolean, used below both to choose texts and as the value of the
         // flag.
         const bool v = AVariante != 0;
         e.RaisonSociale = v ? u"Garage" : u"Boulangerie";
         e.Commentaire = v ? u"accueil le matin" : u"";
         e.NoSIRET = v ? u"2" : u"1";
         e.NoURSSAF = v ? u"U2" : u"U1";
         e.NoAPE = v ? u"A2" : u"A1";
         e.PoliceAssurance = v ? u"P2" : u"P1";
         e.Hebergement = v;
         // Variant 0 leaves these three links as they came. Variant 1 gets real rows, so that
         // copying its numbers into the other record sets links that exist rather than numbers
         // with nothing behind them.
         if (v) {
           static int LRang = 0;
           // One suffix is shared by the three rows of a call, which makes rows created together
           // easy to recognise: "Domaine 1", "Assureur 1" and "Siège 1". The static counter above
           // it is initialised once only, although it sits inside the branch.
           const UString LSuffixe = U(std::to_string(++LRang));
           TypeDomaineProfessionnel d;
           b->XiDomaineProfessionnel()->ValeursParDefaut(d);
           d.Libelle = u"Domaine " + LSuffixe;
           e.NumeroDomaineProfessionnel = LRefs.Creer(b->XiDomaineProfessionnel(), d);
           TypeCompagnieAssurance c;
           b->XiCompagnieAssurance()->ValeursParDefaut(c);
           c.Nom = u"Assureur " + LSuffixe;
           e.NumeroCompagnieAssurance = LRefs.Creer(b->XiCompagnieAssurance(), c);
           TypeSiegeSocial s;
           b->XiSiegeSocial()->ValeursParDefaut(s);
           s.Nom = u"Siège " + LSuffixe;
           e.NumeroSiegeSocial = LRefs.Creer(b->XiSiegeSocial(), s);
         }
         // Runs for both variants and after the optional links, so variant 0, which has set none
         // of them, is completed as well.
         LRefs.Completer(b->XiEntreprise(), ARecord);
       }},
      {u"TServiceFonctionEntreprise",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeFonctionEntreprise*>(ARecord)->Nom = AVariante ? u"Gérant" : u"Tuteur";
       }},
      {u"TServiceGestionDEP",
       [](TBaseXiSco* b, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         // Whole days of the school year.
         auto& r = *static_cast<TypeDemiJourneeFermeeDEP*>(ARecord);
         // The dates are counted from the base's own first date, where other cases use fixed day
         // numbers. With a first date of 45170, variant 0 falls on 45171 and variant 1 on 45172.
         // Adding whole numbers keeps the time part of the first date unchanged.
         r.Date = TDateTime{b->ParametresAnnee()->GetPremiereDate().Valeur + (AVariante ? 2 : 1)};
         r.DemiJournee = AVariante ? TypeDemiJournee::ApresMidi : TypeDemiJournee::Matin;
       }},
      {u"TServiceGestionExportDonneesVersENT",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         // Its table is the logins it changes: two logins of their own.
         auto& a = *static_cast<TypeAuthentifiant*>(ARecord);
         // The connection kind is the same for both, and the login's text alone separates them.
         // These texts are fixed, not numbered, so they must stay different from the "maitre"
         // logins made by LoginMaitreEssai.
         a.GenreConnexion = GConnex_MaitresStages;
         a.Login.SetEnClair(AVariante ? u"reponse.ent.b" : u"reponse.ent.a");
       }},
      {u"TServiceInternetAliment",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& r = *static_cast<TypeInternetAliment*>(ARecord);
         r.Nom = AVariante ? u"Compote" : u"Carottes râpées";  // unique
         r.Plat = AVariante ? TypeGenrePlat::Dessert : TypeGenrePlat::Entree;
       }},
      {u"TServiceInternetRelationRepasAliment",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A meal and a food of their own: the pair is unique.
         static int LRang = 0;
         // Incremented once per call and used for both rows, so meal and food move together: the
         // first call gives the date 46001 and the food "Plat 1", the second 46002 and "Plat 2".
         // The variant plays no part; two calls are enough to give two different pairs.
         ++LRang;
         TypeInternetRepas m;
         b->XiInternetRepas()->ValeursParDefaut(m);
         m.Date = 46000 + LRang;
         TypeInternetAliment f;
         b->XiInternetAliment()->ValeursParDefaut(f);
         f.Nom = u"Plat " + U(std::to_string(LRang));
         auto& r = *static_cast<TypeInternetRelationRepasAliment*>(ARecord);
         // Each parent is created at the moment its number is stored, so the relation refers to
         // existing rows on both sides before it is created itself.
         r.NumeroInternetRepas = LRefs.Creer(b->XiInternetRepas(), m);
         r.NumeroInternetAliment = LRefs.Creer(b->XiInternetAliment(), f);
         (void)AVariante;
       }},
      {u"TServiceInternetRepas",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& r = *static_cast<TypeInternetRepas*>(ARecord);
         // Both meals are at the same fraction of the day, so it is the day that separates them.
         r.Date = AVariante ? 45001.5 : 45000.5;  // unique
         r.Nom = AVariante ? u"Déjeuner" : u"Dîner";
         r.Publie = AVariante != 0;
       }},
      {u"TServiceLienParente",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& r = *static_cast<TypeLienParente*>(ARecord);
         r.LibelleLong = AVariante ? u"Tuteur" : u"Mère";
         r.LibelleCourt = AVariante ? u"TUT" : u"MER";
         r.CodeSconet = AVariante ? u"50" : u"20";
       }},
      {u"TServiceLieuDossier",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& l = *static_cast<TypeLieuDossier*>(ARecord);
         l.GenreLieu = AVariante ? LD_Stage : LD_VieScolaire;
         l.Nom = AVariante ? u"Atelier" : u"Préau";
       }},
      {u"TServiceMaitreDeStage",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // Logins of its own (a master's deletion takes them); variant 1 with
         // a function of its own.
         auto& m = *static_cast<TypeMaitreDeStage*>(ARecord);
         const bool v = AVariante != 0;
         m.Nom = v ? u"Martin" : u"Durand";
         m.Prenoms = v ? u"Paul" : u"Anne";
         // The two pairs of flags run in opposite directions: variant 0 has the letter and the
         // company responsibility, variant 1 the bulletin and the internship mastership. All four
         // thus change between the variants, and no record has them all false.
         m.DestinataireBulletin = m.EstMaitreDeStage = v;
         m.DestinataireLettre = m.EstResponsableEntreprise = !v;
         // Made explicitly through the helper, in both variants, rather than left to Completer.
         m.NumeroEntreprise = EntrepriseEssai(b, LRefs);
         // Two separate rows, one per authentication kind. Sharing a single login between the two
         // fields, or between two masters, would make the deletion of one master remove a row that
         // something else still refers to.
         m.NumeroAuthentifiant = LoginMaitreEssai(b, LRefs, GAut_Nebrix);
         m.NumeroAuthentifiantENT = LoginMaitreEssai(b, LRefs, GAut_ENT);
         // Only variant 1 has a function, so the pair covers a master without one and a master
         // with one. The function's name is numbered because each call creates a new row.
         if (v) {
           static int LRang = 0;
           TypeFonctionEntreprise f;
           b->XiFonctionEntreprise()->ValeursParDefaut(f);
           f.Nom = u"Fonction " + U(std::to_string(++LRang));
           m.NumeroFonctionEntreprise = LRefs.Creer(b->XiFonctionEntreprise(), f);
         }
         LRefs.Completer(b->XiMaitreDeStage(), ARecord);
       }},
      {u"TServiceMetier",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeMetier*>(ARecord)->Libelle = AVariante ? u"Mécanicien" : u"Boulanger";
       }},
      {u"TServiceMutuelle",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeMutuelle*>(ARecord)->Nom = AVariante ? u"Mutuelle B" : u"Mutuelle A";
       }},
      {u"TServiceObjetDossier",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& o = *static_cast<TypeObjetDossier*>(ARecord);
         // The category changes together with the label, colour and publication, while the flag
         // that makes a dossier compulsory is false in both variants.
         o.GenreCategorieDossier = AVariante ? CD_Sante : CD_Comportement;
         o.Libelle = AVariante ? u"Chute" : u"Bousculade";
         o.Couleur = AVariante ? 0x00FF00 : 0x0000FF;
         o.DossierObligatoire = false;  // no punishment to open a dossier for
         o.PublicationWeb = AVariante != 0;
       }},
      {u"TServiceAbsenceEleve",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& r = *static_cast<TypeAbsenceEleve*>(ARecord);
         const bool v = AVariante != 0;
         // Variant 0 covers places 100 to 110 and variant 1 places 120 to 130. The ranges do not
         // meet, so the two absences can stand together even if both records are given the same
         // pupil.
         r.PlaceDebut = v ? 120 : 100;  // (pupil, first place) unique
         r.PlaceFin = v ? 130 : 110;
         r.DemiJourneesBulletin = v ? 3 : 2;  // counted: -1 would be recounted
         // The chained assignments give all these flags the value of the variant at once. Each
         // therefore differs between the two records, and a flag added to the chain gets the same
         // property.
         r.CauseSante = r.MotifRecevable = r.HorsEtablissement = v;
         r.Reglee = r.VuVieScolaire = v;
         r.EnvoyerLettre = r.EnvoyerSMS = v;
         r.DateEcheance = v ? 45010.0 : 45009.0;
         r.Justification = v ? u"certificat" : u"mot des parents";
         // Variant 0 names no model of its own. The helper writes straight into the two number
         // fields of the record, which is why they are passed as arguments.
         if (v) ModelesDeMessages(b, LRefs, r.NumeroLettreType, r.NumeroSMSType);
         // Has to come after the line above: it copies the letter model just made, so in variant 1
         // both letter fields name the same row. Placed earlier, it would copy the number the
         // record held before.
         r.NumeroLettreTypeEntreprise = r.NumeroLettreType;
         LRefs.Completer(b->XiAbsenceEleve(), ARecord);
       }},
      {u"TServiceAbsenceInternat",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // Overlapping nights, so that either date of variant 1 keeps
         // variant 0 in order.
         auto& r = *static_cast<TypeAbsenceInternat*>(ARecord);
         const bool v = AVariante != 0;
         // Variant 0 runs from 45000 to 45003 and variant 1 from 45001 to 45004. With the start of
         // variant 1 alone, variant 0 becomes 45001 to 45003; with its end alone, 45000 to 45004.
         // Both are still in order, which separate ranges would not allow: a start of 45010 would
         // pass the end at 45003.
         r.DateDebut = v ? 45001.0 : 45000.0;
         r.DateFin = v ? 45004.0 : 45003.0;
         r.Reglee = r.EnvoyerLettre = r.EnvoyerSMS = v;
         r.DateEcheance = v ? 45010.0 : 45009.0;
         // The models are made for variant 1 only, as for the absences from lessons, but this
         // record has no company letter to keep in step.
         if (v) ModelesDeMessages(b, LRefs, r.NumeroLettreType, r.NumeroSMSType);
         LRefs.Completer(b->XiAbsenceInternat(), ARecord);
       }},
      {u"TServiceAbsenceRepas",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& r = *static_cast<TypeAbsenceRepas*>(ARecord);
         const bool v = AVariante != 0;
         r.DateRepas = v ? 45001.0 : 45000.0;     // (pupil, date) unique
         r.NumeroMotif = MotifNonEncoreConnu(b);  // what a creation from fields takes
         // Settled, letter and SMS flags move together with the variant, while the motive set
         // above is the same row for both.
         r.Reglee = r.EnvoyerLettre = r.EnvoyerSMS = v;
         r.DateEcheance = v ? 45010.0 : 45009.0;
         if (v) ModelesDeMessages(b, LRefs, r.NumeroLettreType, r.NumeroSMSType);
         LRefs.Completer(b->XiAbsenceRepas(), ARecord);
       }},
      {u"TServiceAbsenceRessource",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A teacher of its own, absent over places in order.
         static int LRang = 0;
         // A fresh teacher per call keeps the two absences on different resources. The names run
         // "ABS1", "ABS2", from a counter that belongs to this case alone.
         TypeProfesseur p;
         b->XiProfesseur()->ValeursParDefaut(p);
         p.Nom = u"ABS" + U(std::to_string(++LRang));
         auto& a = *static_cast<TypeAbsenceRessource*>(ARecord);
         // Kind and number go together: the kind says in which table the number is to be looked
         // up. Here it is the teachers, so the number must come from a row of that table, as it
         // does on the next line.
         a.GenreRessource = TypeGenreRessource::Professeur;
         a.NumeroRessource = LRefs.Creer(b->XiProfesseur(), p);
         // Places 10 to 20 for variant 0 and 30 to 40 for variant 1. Each start is before its end,
         // and the two stretches do not meet.
         a.PlaceDebut = AVariante ? 30 : 10;
         a.PlaceFin = AVariante ? 40 : 20;
         a.MemoAbsence = AVariante ? u"formation" : u"stage";
         LRefs.Completer(b->XiAbsenceRessource(), ARecord);
       }},
      {u"TServiceCommunication",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // Variant 1 names a sent letter, an SMS model and a staff member of
         // its own, so that each setter sets another existing row.
         auto& c = *static_cast<TypeCommunication*>(ARecord);
         const bool v = AVariante != 0;
         c.Date = v ? 45001.0 : 45000.0;
         c.Interlocuteur = v ? u"la mère" : u"le père";
         c.Commentaire = v ? u"rappel" : u"appel";
         c.PublicationWeb = v;
         if (v) {
           // Receives the letter model only because the helper always gives one. A communication
           // refers to a letter that was sent, which is made separately just below, and from the
           // helper it keeps the SMS model alone.
           uint32_t LLettre = 0;
           ModelesDeMessages(b, LRefs, LLettre, c.NumeroSMSType);
           TypeLettreEnvoyee l;
           b->XiLettreEnvoyee()->ValeursParDefaut(l);
           // The sent letter is created with its default values, since the communication needs
           // only its number.
           c.NumeroLettreEnvoyee = LRefs.Creer(b->XiLettreEnvoyee(), l);
           TypePersonnel p;
           b->XiPersonnel()->ValeursParDefaut(p);
           static int LRang = 0;
           p.Nom = u"BERNARD" + U(std::to_string(++LRang));
           // The two logins are made from empty records, not from the table's defaults, and each
           // field gets a row of its own. They must exist before the staff member is created on
           // the next lines, because its row is written with the numbers it holds at that moment.
           p.NumeroAuthentifiant = LRefs.Creer(b->XiAuthentifiant(), TypeAuthentifiant{});
           p.NumeroAuthentifiantENT = LRefs.Creer(b->XiAuthentifiant(), TypeAuthentifiant{});
           c.NumeroPersonnel = LRefs.Creer(b->XiPersonnel(), p);
         }
         // Stands outside the branch, so a communication of variant 0, which names no letter, SMS
         // model or staff member, is completed as well.
         LRefs.Completer(b->XiCommunication(), ARecord);
       }},
      {u"TServiceControleDemiPension",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& c = *static_cast<TypeControleDemiPension*>(ARecord);
         c.Date = AVariante ? 45001.0 : 45000.0;  // unique
         c.Heure = AVariante ? 0.5 : 0.25;
         // The fields in braces hold two values each. Here only the first changes with the
         // variant; the second stays false in both.
         c.Verrouille = {AVariante != 0, false};
         // The counts shrink from one field to the next, in both halves of each pair: variant 0
         // has 20, 18, 17 and 5, 3, 1; variant 1 has 30, 28, 27 and 5, 4, 2. The records thus
         // remain plausible, with no more meals served than prepared and none prepared beyond
         // those registered.
         c.NombreInscrits = {AVariante ? 30u : 20u, 5u};
         c.NombreRepasAPreparer = {AVariante ? 28u : 18u, AVariante ? 4u : 3u};
         c.NombreRepasServis = {AVariante ? 27u : 17u, AVariante ? 2u : 1u};
       }},
      {u"TServiceCoordonnees",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // Variant 1 in a town, department and country of its own, so that
         // each setter of a number sets an existing row; variant 0 in none.
         auto& c = *static_cast<TypeCoordonnees*>(ARecord);
         const bool v = AVariante != 0;
         // Each of the four address lines has its own text in both variants, so two lines swapped
         // by mistake would show.
         c.Adresse1 = v ? u"2 rue Haute" : u"1 rue Basse";
         c.Adresse2 = v ? u"Bâtiment B" : u"Bâtiment A";
         c.Adresse3 = v ? u"Escalier 2" : u"Escalier 1";
         c.Adresse4 = v ? u"Étage 2" : u"Étage 1";
         c.CodePostal = v ? u"75002" : u"75001";
         c.AdressePrivee = v;
         c.TelephoneFixe = v ? u"0100000002" : u"0100000001";
         c.SMSAutorise = v;
         c.AutreTelephone = v ? u"0300000002" : u"0300000001";
         c.Email = v ? u"b@exemple.org" : u"a@exemple.org";
         c.EmailAutorise = v;
         // The only flag here that runs against the variant: variant 0 accepts paper mail and
         // nothing else, variant 1 accepts SMS and e-mail but no paper.
         c.CourrierPapierAutorise = !v;
         c.SiteInternet = v ? u"https://b.exemple.org" : u"https://a.exemple.org";
         if (v) {
           static int LRang = 0;
           // The same number marks the department, town and country made in one call, for instance
           // "D1", "Ville 1" and "Pays 1".
           const UString LSuffixe = U(std::to_string(++LRang));
           TypeDepartement d;
           b->XiDepartement()->ValeursParDefaut(d);
           d.Code = u"D" + LSuffixe;
           d.Libelle = u"Département " + LSuffixe;
           // The department is made before the town because the town needs its number. It is
           // stored in the contact details first and then read back from there.
           c.NumeroDepartement = LRefs.Creer(b->XiDepartement(), d);
           TypeVille w;
           b->XiVille()->ValeursParDefaut(w);
           w.Libelle = u"Ville " + LSuffixe;
           // Puts the town in the very department named by the contact details, so that the two
           // links of the record agree with each other.
           w.NumeroDepartement = c.NumeroDepartement;
           c.NumeroVille = LRefs.Creer(b->XiVille(), w);
           TypePays p;
           b->XiPays()->ValeursParDefaut(p);
           p.Nom = u"Pays " + LSuffixe;
           p.Nationalite = u"Nationalité " + LSuffixe;
           c.NumeroPays = LRefs.Creer(b->XiPays(), p);
         }
       }},
      {u"TServiceCorrespondance",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         // Rooms: any IdentQRV, no table behind it.
         auto& c = *static_cast<TypeCorrespondance*>(ARecord);
         // The kind is the same in both variants. It is this kind that lets the identifiers below
         // be plain numbers, without creating any row first.
         c.Genre = SalleKiV;
         c.IdentQRV = AVariante ? 8 : 7;
         c.Libelle1KiV = AVariante ? u"S2" : u"S1";
         c.Libelle2KiV = AVariante ? u"Salle 2" : u"Salle 1";
       }},
      {u"TServiceDispense",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& d = *static_cast<TypeDispense*>(ARecord);
         // The periods are 45000 to 45050 and 45100 to 45200. Each is in order and they are apart,
         // so the two exemptions do not overlap even for one pupil.
         d.DateDebut = AVariante ? 45100.0 : 45000.0;
         d.DateFin = AVariante ? 45200.0 : 45050.0;
         d.Commentaire = AVariante ? u"certificat" : u"blessure";
         LRefs.Completer(b->XiDispense(), ARecord);
       }},
      {u"TServiceEleve",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // Names without blanks (the service trims them); variant 1 has its
         // certificates obtained, so that their dates stand.
         auto& e = *static_cast<TypeEleve*>(ARecord);
         const bool v = AVariante != 0;
         e.Nom = v ? u"MARTIN" : u"DURAND";
         e.Prenom = v ? u"Lise" : u"Paul";
         // Birth date and the fields after it change with the variant by small steps, one day or
         // one unit, which is enough to make the two pupils differ.
         e.InfoNaissance.Date = v ? 40001.0 : 40000.0;
         e.InfoNaissance.Sexe = v;
         e.NumeroNational = v ? u"0000000002B" : u"0000000001A";
         // Sets flags of the pupil and one flag of the nested active schooling in a single chain;
         // all of them take the value of the variant.
         e.Appel = e.EstDelegue = e.ScolariteActive.Redoublant = v;
         e.IdPrv = v ? 12 : 11;
         e.IdentSconet = v ? 502 : 501;
         e.NumeroChambre = v ? u"B12" : u"A01";
         e.Attestations.APER = v ? TE_Oui : TE_Non;
         e.Attestations.ASSR1 = e.Attestations.ASSR2 = e.Attestations.PSC1 = v ? TE_Oui : TE_Non;
         // A date goes with its certificate: variant 0 has the three certificates at TE_Non and
         // their dates at 0, variant 1 has them at TE_Oui with three different dates. A date given
         // without its certificate would not be kept, so state and date must be changed together.
         e.Attestations.DateASSR1 = v ? 44001.0 : 0;
         e.Attestations.DateASSR2 = v ? 44002.0 : 0;
         e.Attestations.DatePSC1 = v ? 44003.0 : 0;
         // The empty side here is TE_Inconnu, not the TE_Non of the certificates, so this field
         // also covers the third state.
         e.CotisationMutuelle = v ? TE_Oui : TE_Inconnu;
         if (v) {
           // A national copy of its own, for the setters of the copy.
           static int LRang = 0;
           // The copy is made for variant 1 only. Its name is numbered, "COPIE1" then "COPIE2",
           // and bears no relation to the name of the pupil that points to it.
           TypeEleveGEP g;
           b->XiEleveGEP()->ValeursParDefaut(g);
           g.Nom = u"COPIE" + U(std::to_string(++LRang));
           e.NumeroEleveGEP = LRefs.Creer(b->XiEleveGEP(), g);
         }
         // Comes last so that both variants get their remaining links, whether or not a national
         // copy was attached.
         LRefs.Completer(b->XiEleve(), ARecord);
       }},
      {u"TServiceEleveGEPDirect",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& e = *static_cast<TypeEleveGEP*>(ARecord);
         // The first name and both numbers change along with the surname. This filling serves two
         // services: the map completed at the end of the function registers it again under the
         // name TServiceEleveGEP.
         e.Nom = AVariante ? u"Martin" : u"Durand";
         e.Prenom = AVariante ? u"Lise" : u"Paul";
         e.NumeroDansEtablissement = AVariante ? u"102" : u"101";
         e.NumeroNational = AVariante ? u"0000000002B" : u"0000000001A";
         LRefs.Completer(b->XiEleveGEP(), ARecord);
       }},
      {u"TServiceEleveHistorique",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& e = *static_cast<TypeEleveHistorique*>(ARecord);
         e.Nom = AVariante ? u"Martin" : u"Durand";
         e.Prenom = AVariante ? u"Lise" : u"Paul";
         // Historic pupils hold their identity in the record itself, and the case names no other
         // row.
         e.DateDeNaissance = AVariante ? 39001 : 39000;
       }},
      {u"TServiceLettreEnvoyee",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& l = *static_cast<TypeLettreEnvoyee*>(ARecord);
         l.GenreDestinataire = GI_Academie;  // no table: any number
         l.GenreCible = GI_Academie;
         l.NomDestinataire = AVariante ? u"Rectorat B" : u"Rectorat A";
         l.DateEnvoi = AVariante ? 45001.0 : 45000.0;
         // The type is written out on both sides because a conditional expression does not accept
         // bare braces as operands. Each side holds a single medium.
         l.Media =
             AVariante ? TypeMediaLettreEnvoyee{MLE_Courriel} : TypeMediaLettreEnvoyee{MLE_Lettre};
         // Only the letter model is wanted here, so the SMS number goes into a local that is then
         // dropped. Variant 0 stays without a model.
         if (AVariante) {
           uint32_t LSMS = 0;
           ModelesDeMessages(b, LRefs, l.NumeroLettreType, LSMS);
         }
       }},
      {u"TServiceLettreEnvoyeeServeur",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& l = *static_cast<TypeLettreEnvoyee*>(ARecord);
         // Recipient and target take the same kind in one assignment; the target's name then
         // separates the variants.
         l.GenreDestinataire = l.GenreCible = GI_Academie;
         l.NomCible = AVariante ? u"B" : u"A";
       }},
      {u"TServiceLettreType",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& l = *static_cast<TypeLettreType*>(ARecord);
         l.Libelle = AVariante ? u"Convocation" : u"Rappel";
         // The category changes with the label, so the two models differ by more than their text.
         // The delay to the next letter is 15 for variant 0 and 8 for variant 1.
         l.Categorie = AVariante ? CM_Retenue : CM_Absence;
         l.DelaiLettreTypeSuivante = AVariante ? 8 : 15;
         l.ProposeeParDefaut = AVariante != 0;
         l.FichierPresent = AVariante != 0;
       }},
      {u"TServiceLettreTypeServeur",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeLettreType*>(ARecord)->Libelle = AVariante ? u"B" : u"A";
       }},
      {u"TServiceMailType",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& m = *static_cast<TypeMailType*>(ARecord);
         // The constants are converted explicitly to the type of the field, where the letter model
         // above assigns its own category constants directly. The conversion is applied to the
         // result of the choice, so it covers both values.
         m.Categorie = static_cast<TypeCategorieMessage>(AVariante ? CMM_Divers : CMM_FicheCours);
         m.Libelle = AVariante ? u"Rappel" : u"Fiche";
         m.Objet = AVariante ? u"Objet B" : u"Objet A";
         m.Texte = AVariante ? u"Texte B" : u"Texte A";
       }},
      {u"TServiceInternetCategorie",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& c = *static_cast<TypeInternetCategorie*>(ARecord);
         c.Nom = AVariante ? u"Voyages" : u"Concerts";
         c.AvecReponse = AVariante != 0;
         c.Publiee = AVariante != 0;
       }},
      {u"TServiceInternetCategorieServeur",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeInternetCategorie*>(ARecord)->Nom = AVariante ? u"Théâtre" : u"Sport";
       }},
      {u"TServiceInternetEnumere",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& e = *static_cast<TypeInternetEnumere*>(ARecord);
         e.Nom = AVariante ? u"Oui ou non" : u"Couleurs";
         e.ChoixMultiple = AVariante != 0;
       }},
      {u"TServiceInternetEvenement",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& e = *static_cast<TypeInternetEvenement*>(ARecord);
         e.Titre = AVariante ? u"Portes ouvertes" : u"Kermesse";
         // Variant 0 begins and ends on the same day, 45000; variant 1 runs over two, 45100 and
         // 45101. The end is not before the start in either, and the one-day event is covered too.
         e.DateDeDebut = AVariante ? 45100 : 45000;
         e.DateDeFin = AVariante ? 45101 : 45000;
         e.Couleur = AVariante ? 255 : 0;
         e.Publie = AVariante != 0;
         e.Verrouille = AVariante != 0;
       }},
      {u"TServiceInternetInfosDiverses",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& a = *static_cast<TypeInternetInfosDiverses*>(ARecord);
         a.Titre = AVariante ? u"Sortie au musée" : u"Cross";
         a.Signataire = AVariante ? u"La direction" : u"";
         // The kind of reply and its size below agree: no reply goes with a size of 0, a yes or no
         // reply with a size of 200.
         a.GenreReponse = AVariante ? TypeGenreReponseInternetInfosDiverses::OuiNon
                                    : TypeGenreReponseInternetInfosDiverses::Aucune;
         a.DateDePublicationDebut = AVariante ? 45100 : 45000;
         a.InfoPubliee = AVariante != 0;
         a.TailleReponse = AVariante ? 200 : 0;
         LRefs.Completer(b->XiInternetInfosDiverses(), ARecord);
       }},
      {u"TServiceInternetListeReponse",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         static int LRang = 0;
         auto& r = *static_cast<TypeInternetListeReponse*>(ARecord);
         // A list of its own is made on each call, from a record with only its name set. The two
         // replies therefore belong to different lists, "Liste 1" and "Liste 2" on the first two
         // calls, and their ranks 1 and 2 do not compete within one.
         TypeInternetEnumere e;
         e.Nom = u"Liste " + U(std::to_string(++LRang));
         r.NumeroEnumere = LRefs.Creer(b->XiInternetEnumere(), e);
         r.RangAffiche = AVariante ? 2 : 1;
         r.Texte = AVariante ? u"Non" : u"Oui";
       }},
      {u"TServiceInternetRelationActualiteDocJointEtablissement",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // The variant is left unnamed because it changes nothing: each call makes a new document
         // and a new news item, and this alone gives two different pairs.
         auto& r = *static_cast<TypeInternetRelationActualiteDocJointEtablissement*>(ARecord);
         r.NumeroDocJointEtablissement = DocumentInternet(b, LRefs);
         r.NumeroInternetActualite = ActualiteInternet(b, LRefs);
       }},
      {u"TServiceInternetRelationActualitePublic",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& r = *static_cast<TypeInternetRelationActualitePublic*>(ARecord);
         // The kind must match the table the next line takes its row from. Another kind would need
         // a number from another table.
         r.GenrePublic = InternetPublic_Classe;
         r.NumeroPublic = ClasseInternet(b, LRefs);
         r.NumeroInternetActualite = ActualiteInternet(b, LRefs);
         // Two records already differ by their class and item; the flag adds a plain field whose
         // value changes with the variant.
         r.ActualiteLu = AVariante != 0;
       }},
      {u"TServiceInternetRelationEvenementDocJointEtablissement",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         auto& r = *static_cast<TypeInternetRelationEvenementDocJointEtablissement*>(ARecord);
         // Same pattern as the news items: both ends are fresh rows, so no pair is met twice.
         r.NumeroDocJointEtablissement = DocumentInternet(b, LRefs);
         r.NumeroInternetEvenement = EvenementInternet(b, LRefs);
       }},
      {u"TServiceInternetRelationEvenementPublic",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         auto& r = *static_cast<TypeInternetRelationEvenementPublic*>(ARecord);
         r.GenrePublic = InternetPublic_Classe;
         // A new class and a new event on each call, with no plain field to vary, which is why the
         // variant has no name here.
         r.NumeroPublic = ClasseInternet(b, LRefs);
         r.NumeroInternetEvenement = EvenementInternet(b, LRefs);
       }},
      {u"TServiceInternetReponseQuest",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& r = *static_cast<TypeInternetReponseQuest*>(ARecord);
         TypeMemoEleve m;  // its required pupil: the shared one
         // The memo is only a carrier and is not stored by this case. Completing it gives it the
         // number of a pupil, which the next line copies into the reply.
         LRefs.Completer(b->XiMemoEleve(), &m);
         r.NumeroEleve = m.NumeroEleve;
         // Since the pupil is shared, the news item is what keeps the two replies apart: each
         // variant answers an item of its own.
         r.NumeroInternetInfosDiverses = ActualiteInternet(b, LRefs);
         r.DateReponse = AVariante ? 45100 : 45000;
         r.TexteReponse = AVariante ? u"oui" : u"peut-être";
         r.ReponseSurInternet = AVariante != 0;
       }},
      {u"TServiceMemoEleve",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& m = *static_cast<TypeMemoEleve*>(ARecord);
         // Date, text and publication change with the variant; the pupil of the memo comes from
         // Completer on the last line.
         m.Date = AVariante ? 45100 : 45000;
         m.Texte = AVariante ? u"absent au conseil" : u"vu l'infirmière";
         m.PublicationEnseignant = AVariante != 0;
         LRefs.Completer(b->XiMemoEleve(), ARecord);
       }},
      {u"TServiceModeleOrientation",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& m = *static_cast<TypeModeleOrientation*>(ARecord);
         m.Libelle = AVariante ? u"Par secteur" : u"Par classe";
         // One cell is changed in each of the three column tables, and at a different index each
         // time, so a service that mixed up tables or indices would be noticed. The other cells
         // keep the values the record came with.
         m.TabRangCol[0] = AVariante ? 3 : 1;
         m.TabVisibleCol[2] = AVariante != 0;
         m.TabLargeurCol[4][9] = AVariante ? 120 : 80;
       }},
      {u"TServiceMotifAbsenceEleve",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // Users' motives: the predefined ones are protected.
         auto& m = *static_cast<TypeMotifAbsenceEleve*>(ARecord);
         const bool v = AVariante != 0;
         m.Code = v ? u"MAL" : u"FAM";
         m.Libelle = v ? u"Maladie" : u"Raison familiale";
         m.Couleur = v ? 0x00FF00 : 0x0000FF;
         // Five flags in two chains, all false for variant 0 and all true for variant 1.
         m.Sante = m.Recevable = m.HorsEtablissement = v;
         m.Dispense = m.ADispositionParents = v;
         // A motive without models is valid too, and variant 0 covers it. Letter and SMS come from
         // the same call, so their labels bear the same number.
         if (AVariante) ModelesDeMessages(b, LRefs, m.NumeroLettreType, m.NumeroSMSType);
       }},
      {u"TServiceMotifDeSortie",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& m = *static_cast<TypeMotifDeSortie*>(ARecord);
         m.LibelleLong = AVariante ? u"Déménagement" : u"Réorientation";  // unique
         m.LibelleCourt = AVariante ? u"DEM" : u"REO";
         m.CodeSconet = AVariante ? u"12" : u"7";
       }},
      {u"TServiceMotifRetard",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // Users' motives: the predefined ones are protected.
         auto& m = *static_cast<TypeMotifRetard*>(ARecord);
         m.Code = AVariante ? u"BUS" : u"REV";
         m.Libelle = AVariante ? u"Bus en retard" : u"Réveil";
         m.Couleur = AVariante ? 0x00FF00 : 0x0000FF;
         m.Dispense = AVariante != 0;
         m.ADispositionParents = AVariante != 0;
         // Done exactly as for the absence motives: the helper writes into the record's own
         // fields, and variant 0 is left without models.
         if (AVariante) ModelesDeMessages(b, LRefs, m.NumeroLettreType, m.NumeroSMSType);
       }},
      {u"TServiceActeMedical",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeActeMedical*>(ARecord)->Libelle = AVariante ? u"Pansement" : u"Glace";
       }},
      {u"TServiceDossierMedical",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& d = *static_cast<TypeDossierMedical*>(ARecord);
         const bool v = AVariante != 0;
         d.NomMedecin = v ? u"Dr B" : u"Dr A";
         d.TelephoneMedecin = v ? u"0102" : u"0304";
         d.HospitatlisationAutorise = v;
         // Empty comments in variant 0 and filled ones in variant 1 cover both the writing of a
         // text and its absence.
         d.Commentaire = v ? u"suivi" : u"";
         d.CommentaireParent = v ? u"rien" : u"";
         d.Confidentiel = v;
       }},
      {u"TServiceInfoMedicale",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& i = *static_cast<TypeInfoMedicale*>(ARecord);
         i.TypeInfo = AVariante ? IFM_Allergie : IFM_Vaccination;
         i.Libelle = AVariante ? u"Kiwi" : u"Rage";
         i.Alimentaire = AVariante != 0;
         // The origin is varied as a field of its own: variant 0 is a user's entry, variant 1 has
         // a predefined origin. It is not tied to the label two lines above.
         i.OrigineCreation = AVariante ? OCIFM_Pre_Allergene_Soja : OCIFM_Utilisateur;
       }},
      {u"TServiceIssueInterventionInfirmerie",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         // Users' outcomes: the service makes no other.
         static_cast<TypeIssueInterventionInfirmerie*>(ARecord)->Libelle =
             AVariante ? u"Repos" : u"Appel";
       }},
      {u"TServicePassageInfirmerie",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A pupil, a companion, a kind and an outcome of their own; not
         // confidential, so that either may be published.
         static int LRang = 0;
         // Taken once and used for every row prepared in the call, so pupil, companion, kind and
         // outcome can be matched by number: "Passage 1", "Compagnon 1", "Type 1" and "Issue 1".
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeEleve e;
         b->XiEleve()->ValeursParDefaut(e);
         e.Nom = u"Passage " + LSuffixe;
         // Kind and outcome are prepared for both variants but created only for variant 1, further
         // down. In variant 0 these two local records are simply dropped.
         TypeTypeInterventionInfirmerie t;
         b->XiTypeInterventionInfirmerie()->ValeursParDefaut(t);
         t.Libelle = u"Type " + LSuffixe;
         TypeIssueInterventionInfirmerie i;
         b->XiIssueInterventionInfirmerie()->ValeursParDefaut(i);
         i.Libelle = u"Issue " + LSuffixe;
         auto& p = *static_cast<TypePassageInfirmerie*>(ARecord);
         const bool v = AVariante != 0;
         // The pupil has to be created here, before the same local record is renamed for the
         // companion. Moving this line below the renaming would give a pupil called "Compagnon".
         p.NumeroEleve = LRefs.Creer(b->XiEleve(), e);
         p.HeureDepart = v ? 45000.5 : 45000.25;
         // The return follows the departure on the same day: 45000.25 to 45000.3 for variant 0,
         // 45000.5 to 45000.75 for variant 1.
         p.HeureRetour = v ? 45000.75 : 45000.3;
         e.Nom = u"Compagnon " + LSuffixe;
         // The pupil record is used a second time under its new name, which makes a second row.
         // Variant 0 stores 0, meaning no companion, and creates nothing; the conditional
         // evaluates only the side it chooses.
         p.NumeroAccompagnateur = v ? LRefs.Creer(b->XiEleve(), e) : 0;
         p.Commentaire = v ? u"chute" : u"";
         p.HorsCours = p.CommentaireConfidentiel = p.PublicationWeb = v;
         // As for the companion, 0 stands for no link, so variant 0 is a visit without a kind and
         // without an outcome.
         p.NumeroTypeIntervention = v ? LRefs.Creer(b->XiTypeInterventionInfirmerie(), t) : 0;
         p.NumeroIssueIntervention = v ? LRefs.Creer(b->XiIssueInterventionInfirmerie(), i) : 0;
       }},
      {u"TServiceNaturePunition",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // Programmable kinds: the creation sets the flag by the kind.
         auto& n = *static_cast<TypeNaturePunition*>(ARecord);
         n.Libelle = AVariante ? u"Travail d'intérêt général" : u"Retenue du mercredi";
         // Both kinds are programmable ones, which lets the flag on the next line be true in both
         // variants. With a kind that cannot be programmed, the record read back would not match
         // the one filled here.
         n.GenrePunition = AVariante ? GP_TIG : GP_Retenues;
         n.Programmable = true;
         if (AVariante) ModelesDeMessages(b, LRefs, n.NumeroLettreType, n.NumeroSMSType);
       }},
      {u"TServiceNatureSanction",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& n = *static_cast<TypeNatureSanction*>(ARecord);
         n.Libelle = AVariante ? u"Exclusion de la cantine" : u"Avertissement oral";
         // The kind changes with the label, so the two sanctions are of different natures and not
         // just different names.
         n.GenreSanction = AVariante ? GS_ExclusionDP : GS_Avertissement;
         if (AVariante) ModelesDeMessages(b, LRefs, n.NumeroLettreType, n.NumeroSMSType);
       }},
      {u"TServiceProgrammationPunition",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& p = *static_cast<TypeProgrammationPunition*>(ARecord);
         const bool v = AVariante != 0;
         p.DateExecution = v ? 45001.0 : 45000.0;
         p.PlaceExecution = v ? 3 : 2;
         // Variant 1 lasts twice as long as variant 0, 1/24 against 0.5/24, and its place and date
         // differ too.
         p.DureeExecution = TypeDuree(v ? 1.0 / 24 : 0.5 / 24);
         p.Etat = v ? TE_Oui : TE_Non;
         p.Commentaire = v ? u"calme" : u"agité";
         // Must run before the lines below: it gives the record its punishment, whose number is
         // then used to reach the nature of that punishment.
         LRefs.Completer(b->XiProgrammationPunition(), ARecord);
         // A detention, whose occurrences the creation makes.
         const uint32_t n = b->XiPunition()->Article(p.NumeroPunition).NumeroNaturePunition;
         // The path goes from occurrence to punishment to nature. The nature is read into a local
         // record, changed there, and takes effect only when Modifier writes it back. Doing this
         // for both variants is harmless if they share one nature, since the same two values are
         // written again.
         TypeNaturePunition r = b->XiNaturePunition()->Article(n);
         r.GenrePunition = GP_Retenues;
         r.Programmable = true;
         b->XiNaturePunition()->Modifier(n, r);
       }},
      // Reads only: nothing to fill.
      {u"TServicePhotoEleve", [](TBaseXiSco*, TReferencesRequisesEssai&, void*, int) {}},
      {u"TServiceOffreDeStage",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A kind and a subject of its own for each variant.
         static int LRang = 0;
         const UString LSuffixe = U(std::to_string(++LRang));
         auto& o = *static_cast<TypeOffreDeStage*>(ARecord);
         // A company comes from the helper for each offer, followed by a kind and a subject whose
         // labels share the number of the call, "Type 1" and "Sujet 1".
         o.NumeroEntreprise = EntrepriseEssai(b, LRefs);
         TypeTypeDeStage t;
         b->XiTypeDeStage()->ValeursParDefaut(t);
         t.Libelle = u"Type " + LSuffixe;
         o.NumeroTypeDeStage = LRefs.Creer(b->XiTypeDeStage(), t);
         TypeSujetDeStage s;
         b->XiSujetDeStage()->ValeursParDefaut(s);
         s.Libelle = u"Sujet " + LSuffixe;
         o.NumeroSujetDeStage = LRefs.Creer(b->XiSujetDeStage(), s);
         o.SujetDetaille = AVariante ? u"vente" : u"accueil";
         o.Commentaire = AVariante ? u"été" : u"hiver";
         // The number of places offered is above 0 in both variants, 1 and 3.
         o.Nombre = AVariante ? 3 : 1;
         LRefs.Completer(b->XiOffreDeStage(), ARecord);
       }},
      {u"TServiceProfession",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& r = *static_cast<TypeProfession*>(ARecord);
         r.LibelleLong = AVariante ? u"Infirmier" : u"Agriculteur";  // unique
         r.LibelleCourt = AVariante ? u"INF" : u"AGR";
         r.CodeSconet = AVariante ? u"43" : u"10";
       }},
      {u"TServiceObservation",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeObservation*>(ARecord)->Libelle = AVariante ? u"Retard répété" : u"Oubli";
       }},
      {u"TServiceObservationIndividuEleve",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& o = *static_cast<TypeObservationIndividuEleve*>(ARecord);
         TypeObservation l;
         b->XiObservation()->ValeursParDefaut(l);
         // The label is numbered by the count of rows already in the table, not by a static
         // counter. With 4 observations present it is "Libellé 4"; once that row is created the
         // count is 5, and the next call gives "Libellé 5". This holds as long as no row is
         // removed between the two calls.
         l.Libelle = u"Libellé " + U(std::to_string(b->XiObservation()->NbArticles()));
         o.NumeroObservation = LRefs.Creer(b->XiObservation(), l);
         o.DTObservation = AVariante ? 45100.5 : 45000.25;
         o.Commentaire = AVariante ? u"en classe" : u"au réfectoire";
         LRefs.Completer(b->XiObservationIndividuEleve(), ARecord);
       }},
      {u"TServiceOrientation",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& o = *static_cast<TypeOrientation*>(ARecord);
         o.Libelle = AVariante ? u"Seconde professionnelle" : u"Seconde générale";  // unique
         o.Cycle = AVariante ? CycleCourt : CycleLong;
       }},
      {u"TServiceOrientationEleve",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& o = *static_cast<TypeOrientationEleve*>(ARecord);
         // Both requests belong to the shared pupil, so they are separated by their kind, here the
         // family's request of one term or another, and by their order, 1 or 2.
         o.GenreOrientation = AVariante ? CO_DemandeFamilleT3 : CO_DemandeFamilleT2;
         o.Ordre = AVariante ? 2 : 1;
         o.Commentaire = AVariante ? u"lycée" : u"apprentissage";
         o.AvisConseil = AVariante ? AVO_Favorable : AVO_Aucun;
         TypeMemoEleve m;  // its required pupil: the shared one
         // The memo again serves only to obtain the number of a pupil and is not stored by this
         // case.
         LRefs.Completer(b->XiMemoEleve(), &m);
         o.NumeroEleve = m.NumeroEleve;
         // Called on the orientation itself once the pupil is in place, for whatever other links
         // its table needs.
         LRefs.Completer(b->XiOrientationEleve(), ARecord);
       }},
      {u"TServiceRegimeSortie",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& r = *static_cast<TypeRegimeSortie*>(ARecord);
         r.Code = AVariante ? u"LIB" : u"ENC";  // unique; the empty one is the standard
         r.Description = AVariante ? u"Sorties libres" : u"Sorties encadrées";
       }},
      {u"TServiceSessionDeStage",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& r = *static_cast<TypeSessionDeStage*>(ARecord);
         r.Libelle = AVariante ? u"Mai" : u"Mars";
       }},
      {u"TServiceSessionDeStageHistorique",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& r = *static_cast<TypeSessionDeStageHistorique*>(ARecord);
         r.Libelle = AVariante ? u"Mai" : u"Mars";  // unique with the year and type
         // The year changes as well as the label. Variant 1 holds the earlier of the two, so
         // nothing here relies on the variants being in order of time.
         r.Annee = AVariante ? 2023 : 2024;
         LRefs.Completer(b->XiSessionDeStageHistorique(), ARecord);
       }},
      {u"TServiceStage",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A pupil of its own each time: the internship's pupil is required.
         static int LRang = 0;
         TypeEleve e;
         b->XiEleve()->ValeursParDefaut(e);
         // Increments the counter for the whole call. The subject below reads it without
         // incrementing, so this line has to stay first for the two labels to match: "Stagiaire 1"
         // with "Sujet du stage 1".
         e.Nom = u"Stagiaire " + U(std::to_string(++LRang));
         auto& r = *static_cast<TypeStage*>(ARecord);
         r.NumeroEleve = LRefs.Creer(b->XiEleve(), e);
         // A company and a subject: their setters refuse none.
         r.NumeroEntreprise = EntrepriseEssai(b, LRefs);
         TypeSujetDeStage t;
         b->XiSujetDeStage()->ValeursParDefaut(t);
         // Uses the number already taken for the pupil. An increment here as well would make the
         // counter go up by two per call and break the match.
         t.Libelle = u"Sujet du stage " + U(std::to_string(LRang));
         r.NumeroSujetDeStage = LRefs.Creer(b->XiSujetDeStage(), t);
         r.Objectifs = AVariante ? u"vendre" : u"observer";
         r.SignatureConvention = AVariante != 0;
       }},
      {u"TServiceSecteurDActivite",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& r = *static_cast<TypeSecteurDActivite*>(ARecord);
         r.Libelle = AVariante ? u"Hôtellerie" : u"Agriculture";  // unique
         r.Ordre = AVariante ? 2 : 1;
       }},
      {u"TServiceSiegeSocial",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // Variant 1 with an insurer and contact details of its own.
         auto& s = *static_cast<TypeSiegeSocial*>(ARecord);
         const bool v = AVariante != 0;
         s.Nom = v ? u"Groupe Ouest" : u"Groupe Est";
         s.NoSIRET = v ? u"S2" : u"S1";
         s.NoURSSAF = v ? u"U2" : u"U1";
         s.PoliceAssurance = v ? u"P2" : u"P1";
         // Variant 0 is a head office without insurer or contact details. Variant 1 gets both as
         // existing rows, created before their numbers are stored.
         if (v) {
           static int LRang = 0;
           TypeCompagnieAssurance c;
           b->XiCompagnieAssurance()->ValeursParDefaut(c);
           c.Nom = u"Assureur du siège " + U(std::to_string(++LRang));
           s.NumeroCompagnieAssurance = LRefs.Creer(b->XiCompagnieAssurance(), c);
           TypeCoordonnees k;
           b->XiCoordonnees()->ValeursParDefaut(k);
           // The address is a fixed text, where the insurer above is numbered: each call passes
           // the same contact details and keeps the number of the row it gets.
           k.Adresse1 = u"1 quai du siège";
           s.NumeroCoordonnees = LRefs.Creer(b->XiCoordonnees(), k);
         }
       }},
      {u"TServiceSuiviStage",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& r = *static_cast<TypeSuiviStage*>(ARecord);
         r.Date = AVariante ? 45100 : 45000;
         r.Commentaire = AVariante ? u"visite" : u"appel";
         LRefs.Completer(b->XiSuiviStage(), ARecord);
       }},
      {u"TServiceSujetDeStage",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeSujetDeStage*>(ARecord)->Libelle = AVariante ? u"Vente" : u"Soudure";
       }},
      {u"TServiceTypeDeStage",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeTypeDeStage*>(ARecord)->Libelle = AVariante ? u"Ouvrier" : u"Découverte";
       }},
      {u"TServiceStructureAccueil",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // Variant 1 with contact details of its own.
         auto& s = *static_cast<TypeStructureAccueil*>(ARecord);
         s.Nom = AVariante ? u"Banque alimentaire" : u"Mairie";  // unique
         // No counter is needed in this case: the only row created is the contact details, with a
         // fixed address, and only for variant 1.
         if (AVariante) {
           TypeCoordonnees k;
           b->XiCoordonnees()->ValeursParDefaut(k);
           k.Adresse1 = u"2 place de la mairie";
           s.NumeroCoordonnees = LRefs.Creer(b->XiCoordonnees(), k);
         }
       }},
  };
  // The contact details kept for the national copies fill as the others,
  // the national copies' in-process service as their plain one.
  static const std::map<UString, TRemplir> LTous = [] {
    // Works on a copy, because the first map is const. That map must be built before this one,
    // which the order of the two static declarations ensures.
    std::map<UString, TRemplir> r = LCas;
    // The lookup with at throws when the name is absent, so renaming the original case without
    // changing this line fails at once instead of registering an empty function. An emplace does
    // not replace an existing entry: if the first map were given a case of this name, that case
    // would win.
    r.emplace(u"TServiceCoordonneesMemoire", LCas.at(u"TServiceCoordonnees"));
    r.emplace(u"TServiceEleveGEP", LCas.at(u"TServiceEleveGEPDirect"));
    return r;
  }();
  // Returns the completed map, not the first one; a lookup in the first would miss the two
  // services registered by copy.
  return LTous;
}

// The prefix is the path of this folder. The services declared under school/services/ lie outside
// it, which is why they are gathered by the function below and instantiated separately.
TS_HARNAIS_SERVICES_DECLARES("school/life/");

// The services of the internships and of their lists, host structures,
// head offices and activity sectors, declared in school/services/ and cased
// here with the companies'.
std::vector<const TDeclarationService*> ServicesAccueilStages() {
  // Each name ends with its dot so that it stands for one file only: without it,
  // "ImplServiceSco_SessionDeStage" would also be the beginning of the historic sessions' file
  // name. The services found are appended in the order of this list, and a file in which none is
  // declared adds nothing and raises no error.
  std::vector<const TDeclarationService*> r;
  for (const char* u : {"ImplServiceSco_SecteurDActivite.", "ImplServiceSco_SiegeSocial.",
                        "ImplServiceSco_StructureAccueil.", "ImplServiceSco_Stage.",
                        "ImplServiceSco_SessionDeStage.",
                        "ImplServiceSco_SessionDeStageHistorique.", "ImplServiceSco_SuiviStage.",
                        "ImplServiceSco_SujetDeStage.", "ImplServiceSco_TypeDeStage."})
    for (const TDeclarationService* d : ServicesDeclaresDe(std::string("school/services/") + u))
      r.push_back(d);
  return r;
}
// A second instantiation of the same parameterised suite, with its own prefix so that its tests do
// not clash with another instantiation. The cases for these services are found in the same map as
// those of this folder.
INSTANTIATE_TEST_SUITE_P(DeclaresAccueilStages, ServiceParCas,
                         ::testing::ValuesIn(ServicesAccueilStages()),
                         [](const ::testing::TestParamInfo<const TDeclarationService*>& i) {
                           // The service's name, converted to UTF-8, becomes the last part of the
                           // test's name. Google Test wants these parts to be unique and made of
                           // letters, digits and underscores, so two services with one name could
                           // not be listed together.
                           return VersUtf8(i.param->Nom);
                         });

TEST(ServicesDeclares, LesServicesDAccueilDesStagesSontDeclares) {
  // Nine files are listed above and one service is expected from each. The count guards against a
  // silent loss: a renamed file would only make the list shorter, and its tests would disappear
  // without a failure. Adding a file to the list means raising this number too.
  EXPECT_EQ(ServicesAccueilStages().size(), 9u);
}

}  // namespace harnais_services_declares
}  // namespace tessaron
