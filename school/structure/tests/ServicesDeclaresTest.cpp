// The services declared in this folder through the harness of the declared
// services: each brings one case, how to fill two valid records of its table.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/tests/HarnaisServicesDeclares.h"
#include "school/model/forecast/TableSco_AHE.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_AlignementPrevisionnel.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_CoursPrevisionnel.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_FonctionProf.h"
#include "school/model/settings/TablesScoAdministration.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_ContraintesClasse.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Filiere.h"
#include "school/model/structure/TableSco_GenreEtablissement.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "school/model/structure/TableSco_MEFStat4GEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_ModaliteAffectation.h"
#include "school/model/structure/TableSco_ModaliteGEP.h"
#include "school/model/structure/TableSco_ModaliteService.h"
#include "school/model/structure/TableSco_NatureSupport.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_LibelleCours.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "school/model/timetable/TableSco_PrefsOptim.h"
#include "school/model/timetable/TableSco_PreselectionSemaine.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace harnais_services_declares {

// Fillers are looked up by service name, and each takes the base, the helper that creates
// referenced records, an untyped record and a variant number. Zero gives one valid record and any
// other value gives the second, with at least one field or reference that differs. A filler writes
// only the fields its case needs and leaves the rest as the caller passed them. The map is built
// on the first call and lives until the program ends, so the returned reference stays valid.
const std::map<UString, TRemplir>& CasServicesDeclares() {
  // A map built from a list keeps the first entry for a repeated key and silently drops the later
  // one, so a service name must appear only once here. Iteration follows the order of the keys,
  // not the order in which the cases are written.
  static const std::map<UString, TRemplir> LCas =
      {
          {u"TServiceAHE",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             // The cast from void* is unchecked: the type named here must be the record type of
             // the service in the key. A wrong pairing would compile and then write over unrelated
             // memory. The same holds for the other cases.
             auto& a = *static_cast<TypeAHE*>(ARecord);
             a.Code = AVariante ? u"A2" : u"A1";
             a.Libelle = AVariante ? u"Tutorat" : u"Coordination";
             // Built from the label just above, so it must come after it: variant 0 gives
             // "Coordination long", variant 1 gives "Tutorat long". The short and long labels
             // therefore differ within one record as well as between the two.
             a.LibelleLong = a.Libelle + u" long";
             a.Genre = AVariante ? Academie : Etablissement;
             // Comparing with zero turns the variant number into a flag, so the pair of records
             // covers both false and true.
             a.DepuisGEP = AVariante != 0;
           }},
          {u"TServiceAlignementMatierePrevisionnel",
           [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
             // An alignment of its own for each record.
             TypeAlignementPrevisionnel x;
             // The defaults go in before the record is created, because a local record declared
             // this way holds nothing meaningful of its own. The same step precedes each creation
             // of a referenced record in this map.
             b->XiAlignementPrevisionnel()->ValeursParDefaut(x);
             auto& m = *static_cast<TypeAlignementMatierePrevisionnel*>(ARecord);
             // The number returned by the creation is stored before Completer is called, so
             // Completer receives a record whose alignment is already chosen.
             m.NumeroAlignementPrev = LRefs.Creer(b->XiAlignementPrevisionnel(), x);
             LRefs.Completer(b->XiAlignementMatierePrevisionnel(), ARecord);
           }},
          {u"TServiceAlignementPrevisionnel",
           [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
             auto& x = *static_cast<TypeAlignementPrevisionnel*>(ARecord);
             // The two colours have no bit in common: 65280 for the second record, 255 for the
             // first.
             x.Couleur = AVariante ? 0x00FF00 : 0x0000FF;
             LRefs.Completer(b->XiAlignementPrevisionnel(), ARecord);
           }},
          {u"TServiceAlternance",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& a = *static_cast<TypeAlternance*>(ARecord);
             a.OrigineCreation = OCA_Utilisateur;
             a.Code = AVariante ? u"Q2" : u"Q1";
             // The numerator agrees with the digit in the code, 1 for "Q1" and 2 for "Q2", and the
             // frequency choice changes along with them.
             a.Numerateur = AVariante ? 2 : 1;
             a.ChoixFrequence = AVariante ? CChoixFrequenceQZ : CChoixFrequenceH;
             // 0x0F sets the four low bits and 0xF0 the next four, so the two source values do not
             // overlap. The memo, week preselection and calendar period cases use the same pair.
             a.DomaineAlternance = TypeDomaine::DepuisValeur(AVariante ? 0xF0 : 0x0F);
           }},
          {u"TServiceCalendrier",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& c = *static_cast<TypeCalendrier*>(ARecord);
             c.Libelle = AVariante ? u"Personnalisé2" : u"Personnalisé1";
             // The model is the same in both records; only the label and the rank tell them apart.
             c.ModeleCalendrier = TypeModeleCalendrier::Personnalise;
             c.Rang = AVariante ? 8 : 7;
           }},
          {u"TServiceCivilite",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             static_cast<TypeCivilite*>(ARecord)->Nom = AVariante ? u"Docteur" : u"Maître";
           }},
          {u"TServiceClasse",
           [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
             // The creations reach the services of later subsystems: their doubles.
             static essai_structure::TJournal LJournal;
             // The doubles are registered before anything is prepared or created, since the
             // creations below would otherwise reach the real services. The journal is static
             // because its address is handed over here and must remain valid after the filler
             // returns. One journal serves all the calls of this case.
             essai_structure::InscrireDoublesClasses(b->ListeProxies(), b, &LJournal);
             essai_structure::PreparerClasses(b, LRefs);
             TypeNiveau n;
             b->XiNiveau()->ValeursParDefaut(n);
             n.Libelle = AVariante ? u"Niveau B" : u"Niveau A";
             // Looks the level up before creating it, with 0 meaning not found. The first fill of
             // variant 0 finds no "Niveau A" and creates it; a later fill on the same base finds
             // it and reuses its number, so the label is not duplicated.
             uint32_t LNiveau = b->XiNiveau()->ChercherParLibelle(n.Libelle);
             if (LNiveau == 0) LNiveau = LRefs.Creer(b->XiNiveau(), n);
             auto& k = *static_cast<TypeClasse*>(ARecord);
             k.Nom = AVariante ? u"4B" : u"4A";
             k.Infos = AVariante ? u"deux" : u"une";
             k.Effectif = AVariante ? 28 : 24;
             k.NumeroNiveau = LNiveau;
             k.PublierBrevet = AVariante != 0;
             // The date is filled in both records, even in the first one where publication is off,
             // so the date and the flag vary as separate fields.
             k.DatePublierBrevet = AVariante ? 45000 : 44000;
             k.Couleur = AVariante ? 0x123456 : 0x654321;
             k.NomDivisionGEP = AVariante ? u"D4B" : u"D4A";
             k.SuffixePourGroupe = AVariante ? u"b" : u"a";
             // The grading kind is a scoped enumeration, so a conditional picks the value: three
             // terms for the first record, two for the second.
             k.GenreNotation =
                 AVariante ? TypeGenreNotation::Semestrielle : TypeGenreNotation::Trimestrielle;
             // A constraints record of its own, which its deletion takes.
             TypeContraintesClasse c;
             b->XiContraintesClasse()->ValeursParDefaut(c);
             // Created through the service itself and not through LRefs, unlike the level above:
             // the record belongs to the class and goes when the class is deleted. Two classes
             // must not share one, or deleting the first would take the constraints of the second.
             k.NumeroContraintes = b->XiContraintesClasse()->CreerArticle(c);
             // Comes last, once the level and the constraints are set, so that the references
             // chosen above are already in the record when it is completed.
             LRefs.Completer(b->XiClasse(), ARecord);
           }},
          {u"TServiceClasseHistorique",
           [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
             auto& h = *static_cast<TypeClasseHistorique*>(ARecord);
             // Only the name is chosen here; whatever else the record needs is left to Completer.
             h.Nom = AVariante ? u"3B" : u"3A";
             LRefs.Completer(b->XiClasseHistorique(), ARecord);
           }},
          {u"TServiceMatiere",
           [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
             TypeMetaMatiere x;
             b->XiMetaMatiere()->ValeursParDefaut(x);
             x.Libelle = AVariante ? u"META B" : u"META A";
             // As for the levels of classes, 0 means not found and leads to a creation. Filling
             // the same variant again on one base reuses "META A" or "META B" instead of adding a
             // second row with that label.
             uint32_t LMeta = b->XiMetaMatiere()->ChercherMetaMatiere(x.Libelle, false);
             if (LMeta == 0) LMeta = LRefs.Creer(b->XiMetaMatiere(), x);
             auto& m = *static_cast<TypeMatiere*>(ARecord);
             m.Code = AVariante ? u"ANG" : u"ALL";
             m.Libelle = AVariante ? u"Anglais" : u"Allemand";
             m.LibelleLong = m.Libelle + u" long";
             m.CouleurMatiere = AVariante ? 0x112233 : 0x332211;
             // The reference is set by hand and this case makes no call to Completer, so a new
             // required reference of a subject would have to be added here.
             m.NumeroMetaMatiere = LMeta;
             m.EffectifParGroupe = AVariante ? 12 : 15;
             m.EstSpecialite = AVariante != 0;
           }},
          {u"TServiceMatiereGEP",
           [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
             auto& g = *static_cast<TypeMatiereGEP*>(ARecord);
             g.Code = AVariante ? u"ANG" : u"ALL";
             g.Matricule = AVariante ? u"030600" : u"030300";
             g.Libelle = AVariante ? u"Anglais" : u"Allemand";
             g.LibelleLong = g.Libelle + u" LV1";
             g.ETP = AVariante != 0;
             // The opposite of the flag above: the first record has false then true, the second
             // true then false. The two flags differ within each record, so swapping them by
             // mistake would change both records.
             g.Traite = AVariante == 0;
             LRefs.Completer(b->XiMatiereGEP(), ARecord);
           }},
          {u"TServiceMetaMatiere",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& m = *static_cast<TypeMetaMatiere*>(ARecord);
             m.Libelle = AVariante ? u"SCIENCES B" : u"SCIENCES A";
             // Reads the short label, which must be set first: "SCIENCES A" gives "SCIENCES A
             // long".
             m.LibelleLong = m.Libelle + u" long";
             m.CouleurMeta = AVariante ? 0x00FF00 : 0x0000FF;
             m.Ordre = AVariante ? 2 : 1;
             m.EstAffichee = AVariante != 0;
           }},
          {u"TServiceGroupe",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& g = *static_cast<TypeGroupe*>(ARecord);
             g.NomKIV = AVariante ? u"Latin" : u"Grec";
             // The two names of a group differ only by case, "Grec" and "GREC", so a comparison
             // that ignores case could not tell one field from the other. The third name below is
             // shortened to "GRE" and stays distinct in any case.
             g.NomMALVERO = AVariante ? u"LATIN" : u"GREC";
             // True in both records, while the automatic update flag at the end of this case
             // changes with the variant.
             g.CreeDansKIV = true;
             g.Effectif = AVariante ? 12 : 18;
             g.NomGroupeGEP = AVariante ? u"LAT" : u"GRE";
             g.GenreNotation =
                 AVariante ? TypeGenreNotation::Semestrielle : TypeGenreNotation::Trimestrielle;
             g.MAJAutoDepuisKIV = AVariante != 0;
           }},
          {u"TServiceGroupeGEP",
           [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
             // Both preparations come before the fields because the end of this case reads the
             // principal establishment and the default contract from the base.
             essai_structure::PreparerClasses(b, LRefs);
             essai_structure::PreparerContratParDefaut(b, LRefs);
             auto& g = *static_cast<TypeGroupeGEP*>(ARecord);
             g.Nom = AVariante ? u"3LAT" : u"3GRE";
             g.Effectif = AVariante ? 12 : 18;
             g.Traite = AVariante != 0;
             g.ANFF = AVariante ? u"B" : u"A";
             // The number is read from the base and not written as a constant, so the record
             // points to the row that this base holds whatever number it was given.
             g.NumeroEtablissementBase =
                 b->XiEtablissementBase()->GetNumeroEtablissementPrincipal();
             g.NumeroContrat = b->XiContrat()->NumeroContratParDefaut();
           }},
          {u"TServiceHoraireSession",
           [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
             auto& h = *static_cast<TypeHoraireSession*>(ARecord);
             h.PlaceDansJour = AVariante ? 3 : 2;
             h.PositionPlage = AVariante ? H_Fin : H_Debut;
             // 0.375 is 3/8 and 0.5 is 1/2, both exact in binary floating point, so storing and
             // reading them back involves no rounding and they can be compared for equality.
             h.Horaire = AVariante ? 0.5 : 0.375;
             LRefs.Completer(b->XiHoraireSession(), ARecord);
           }},
          {u"TServiceCoursGenantSession",
           [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
             auto& g = *static_cast<TypeCoursGenantSession*>(ARecord);
             g.Priorite = AVariante ? pcgAnnule : pcgNonObligatoire;
             // One record per (session, course): the second on a course of its own.
             if (AVariante) {
               TypeCours c;
               b->XiCours()->ValeursParDefaut(c);
               // Set only for the second record and before the completion below. The first record
               // keeps the course number it came with until Completer runs, which leaves the two
               // records on different (session, course) pairs.
               g.NumeroCours = LRefs.Creer(b->XiCours(), c);
             }
             LRefs.Completer(b->XiCoursGenantSession(), ARecord);
           }},
          {u"TServiceLV1",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             static_cast<TypeLV1*>(ARecord)->Libelle = AVariante ? u"Allemand" : u"Anglais";
           }},
          {u"TServiceLibelleCours",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             static_cast<TypeLibelleCours*>(ARecord)->Libelle = AVariante ? u"Soutien" : u"Atelier";
           }},
          {u"TServiceLibelleHoraire",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& l = *static_cast<TypeLibelleHoraire*>(ARecord);
             // The first record uses place 0 and the second place 1, so the lowest index is
             // exercised and not only a nonzero one.
             l.PlaceDansJour = AVariante ? 1 : 0;
           }},
          {u"TServiceClassePrev",
           [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
             // With a level, which the creation then keeps.
             TypeNiveau n;
             // The level is prepared in full before the search, although only its label is used
             // when the level already exists; the other fields serve the creation.
             b->XiNiveau()->ValeursParDefaut(n);
             n.Libelle = AVariante ? u"Prev 2" : u"Prev 1";
             auto& k = *static_cast<TypeClassePrev*>(ARecord);
             k.Nom = AVariante ? u"Prev B" : u"Prev A";
             // The search result goes straight into the record and is tested there. If "Prev 1" is
             // missing the field is 0 and the next line replaces it with the number of a new
             // level; otherwise the existing number is kept.
             k.NumeroNiveau = b->XiNiveau()->ChercherParLibelle(n.Libelle);
             if (k.NumeroNiveau == 0) k.NumeroNiveau = LRefs.Creer(b->XiNiveau(), n);
           }},
          {u"TServiceCoursPrevisionnel",
           [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
             // A forecast service of its own for each record.
             TypeServicePrevisionnel s;
             b->XiServicePrevisionnel()->ValeursParDefaut(s);
             auto& c = *static_cast<TypeCoursPrevisionnel*>(ARecord);
             // The forecast service must exist before the course can name it, hence the creation
             // first. The course record itself is not created here, only filled.
             c.NumeroServicePrev = LRefs.Creer(b->XiServicePrevisionnel(), s);
             // The level is optional in this case: the first record carries 0 and the second the
             // number of a standard level, so both an empty and a filled reference are covered.
             c.NumeroNiveau = AVariante ? b->XiNiveau()->GetNumeroStd(OCN_Pre_6EME) : 0;
           }},
          {u"TServiceEtiquetteCours",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& e = *static_cast<TypeEtiquetteCours*>(ARecord);
             e.Raison = AVariante ? u"Sortie" : u"Visite";
             e.Code = AVariante ? u"S" : u"V";
             // Only the entry for classes is written, with the same text as the reason, for
             // example "Visite". The entries for other resource kinds stay as they were received.
             e.Libelles[TypeGenreRessource::Classe] = e.Raison;
           }},
          {u"TServiceFamille",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& f = *static_cast<TypeFamille*>(ARecord);
             f.Nom = AVariante ? u"Famille 2" : u"Famille 1";
             // Each record holds a set of one kind, classes for the first and rooms for the
             // second. The type is spelled out in both branches because a bare braced list cannot
             // be an operand of the conditional operator.
             f.GenresFamille =
                 AVariante ? TypeGenresFamille({FAM_Salle}) : TypeGenresFamille({FAM_Classe});
           }},
          {u"TServiceFamilleGenerique",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& f = *static_cast<TypeFamilleGenerique*>(ARecord);
             // The kind and the label change together, so the pairs are Comportement with
             // "Attitude" and Conseil with "Conseils".
             f.Genre = AVariante ? TypeGenreFamilleGenerique::Conseil
                                 : TypeGenreFamilleGenerique::Comportement;
             f.Libelle = AVariante ? u"Conseils" : u"Attitude";
             // Written as 0 in both records instead of being left as received, so this case needs
             // no teacher to be created.
             f.NumeroProfesseur = 0;
           }},
          {u"TServiceFiliere",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& f = *static_cast<TypeFiliere*>(ARecord);
             // The kind of school differs between the two records, along with both labels and the
             // visibility.
             f.Genre = AVariante ? Lycee : College;
             f.LibelleCourt = AVariante ? u"F2" : u"F1";
             f.LibelleLong = AVariante ? u"Filière 2" : u"Filière 1";
             f.Visible = AVariante != 0;
           }},
          {u"TServiceFonctionProf",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& f = *static_cast<TypeFonctionProf*>(ARecord);
             f.Libelle = AVariante ? u"Tuteur" : u"Référent";
           }},
          {u"TServiceDepartement",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& d = *static_cast<TypeDepartement*>(ARecord);
             d.Code = AVariante ? u"2A" : u"075";  // normal forms: creation keeps them
             d.Libelle = AVariante ? u"Corse-du-Sud" : u"Paris";
           }},
          {u"TServiceDivisionGEP",
           [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
             // Runs before the principal establishment is read from the base further down.
             essai_structure::PreparerClasses(b, LRefs);
             auto& d = *static_cast<TypeDivisionGEP*>(ARecord);
             d.Nom = AVariante ? u"3B" : u"3A";
             d.Effectif = AVariante ? 26 : 25;
             d.Traite = AVariante != 0;
             d.ANFF = AVariante ? u"F2" : u"F1";
             d.NumeroEtablissementBase =
                 b->XiEtablissementBase()->GetNumeroEtablissementPrincipal();
             // Called once the establishment is set, so only what this case has not chosen is left
             // to complete.
             LRefs.Completer(b->XiDivisionGEP(), ARecord);
           }},
          {u"TServiceEtablissement",
           [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
             auto& e = *static_cast<TypeEtablissement*>(ARecord);
             e.Nom = AVariante ? u"Lycée Sud" : u"Collège Nord";
             e.Abreviation = AVariante ? u"LS" : u"CN";
             e.NumeroRNE = AVariante ? u"0750002B" : u"0750001A";
             e.Academie = AVariante ? u"Lyon" : u"Paris";
             e.Statut = AVariante ? SE_Prive : SE_Public;
             TypeGenreEtablissement g;
             // The kind is a separate row that the establishment refers to, so it gets its
             // defaults and its label and is created before its number is stored.
             b->XiGenreEtablissement()->ValeursParDefaut(g);
             // A kind of its own for each record.
             static int LRang = 0;
             // The counter belongs to this case alone, is shared by both variants and is never
             // reset, so successive calls give "G1", "G2", "G3". A label drawn from the variant
             // would come back whenever the same variant is filled twice.
             g.Libelle = u"G" + U(std::to_string(++LRang));
             e.NumeroGenreEtablissement = LRefs.Creer(b->XiGenreEtablissement(), g);
             LRefs.Completer(b->XiEtablissement(), ARecord);
           }},
          {u"TServiceEntete",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& e = *static_cast<TypeEntete*>(ARecord);
             e.Libelle = AVariante ? u"Lycée" : u"Collège";
             e.AffichageCadre = AVariante != 0;
             e.TailleR = AVariante ? 90 : 84;
           }},
          {u"TServiceEtablissementBase",
           [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
             auto& e = *static_cast<TypeEtablissementBase*>(ARecord);
             e.Rang = Et_Secondaire;  // the principal row cannot be deleted
             e.Sensible = AVariante != 0;
             e.NumeroRNESconet = AVariante ? u"0750002B" : u"0750001A";
             e.AnneeScolaireSconet = AVariante ? 2025 : 2024;
             // The origin changes with the variant like the year and the number above, so the two
             // rows differ in text, number and enumeration fields.
             e.OrigineConstruction = AVariante ? OC_STSWEB : OC_GEP;
             e.NumeroHebergement = AVariante ? u"H2" : u"H1";
             // Only this member of the nested structure is written; its other members keep the
             // values they were received with.
             e.MotDePasseSynchroSconet.FModeComparaison = AVariante ? 2 : 1;
             // The example domain is reserved for documentation and tests, so these values do not
             // name a real host.
             e.ExportationSocleENT.UrlExportationSocleEnt =
                 AVariante ? u"https://ent.example/b" : u"https://ent.example/a";
             // Must run before the header step below, which reads the default header number from
             // the record, a field this case does not set itself. That step acts only while the
             // base has no default header (0), so a second fill keeps the one already set.
             LRefs.Completer(b->XiEtablissementBase(), ARecord);
             // A base has its default header, which new rows take.
             if (b->XiEntete()->NumeroEnteteParDefaut() == 0)
               b->XiEntete()->SetNumeroEnteteParDefaut(e.NumeroEnteteParDefaut);
           }},
          {u"TServiceGenreEtablissement",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& g = *static_cast<TypeGenreEtablissement*>(ARecord);
             g.Libelle = AVariante ? u"EREA" : u"CFA";
           }},
          {u"TServiceIntegriteEtablissement",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             // This service works on the same record type as the establishment service, so the
             // cast is to TypeEtablissement. Only the name is filled here, and no kind of
             // establishment is created for it.
             static_cast<TypeEtablissement*>(ARecord)->Nom = AVariante ? u"B" : u"A";
           }},
          {u"TServiceMEF",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& m = *static_cast<TypeMEF*>(ARecord);
             m.Code = AVariante ? u"M2" : u"M1";
             // Copies the code, so it must follow it: both fields hold "M1" or "M2" within a
             // record.
             m.Libelle = m.Code;
             m.EffectifMEF = AVariante ? 28 : 30;
           }},
          {u"TServiceMEFGEP",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& m = *static_cast<TypeMEFGEP*>(ARecord);
             m.Code = AVariante ? u"G2" : u"G1";
             m.Effectif = AVariante ? 12 : 10;
           }},
          {u"TServiceMEFStat4GEP",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& m = *static_cast<TypeMEFStat4GEP*>(ARecord);
             // The codes are text that happens to be made of digits, and they differ only in the
             // last character.
             m.Code = AVariante ? u"2112" : u"2111";
             m.IndemnitePP = AVariante != 0;
           }},
          {u"TServiceMemoCours",
           [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
             auto& m = *static_cast<TypeMemoCours*>(ARecord);
             m.Libelle = AVariante ? u"B" : u"A";
             m.Domaine = TypeDomaine::DepuisValeur(AVariante ? 0xF0 : 0x0F);
             // The label and the domain are chosen above; the references are left to Completer.
             LRefs.Completer(b->XiMemoCours(), ARecord);
           }},
          {u"TServiceModalite",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& m = *static_cast<TypeModalite*>(ARecord);
             m.Code = AVariante ? u"AP" : u"TD";
             m.Libelle = AVariante ? u"Accompagnement" : u"Dirigés";
           }},
          {u"TServiceModaliteAffectation",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             static_cast<TypeModaliteAffectation*>(ARecord)->Libelle =
                 AVariante ? u"Stage" : u"Détachement";
           }},
          {u"TServiceModaliteGEP",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& m = *static_cast<TypeModaliteGEP*>(ARecord);
             m.Code = AVariante ? u"AP" : u"TD";
             m.CoEns = AVariante != 0;
             m.Traite = AVariante != 0;
           }},
          {u"TServiceModaliteService",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             static_cast<TypeModaliteService*>(ARecord)->Libelle =
                 AVariante ? u"Complément" : u"Annualisé";
           }},
          {u"TServiceNature",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             static_cast<TypeNature*>(ARecord)->Libelle = AVariante ? u"Divers" : u"Autre";
           }},
          {u"TServiceNatureSupport",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             static_cast<TypeNatureSupport*>(ARecord)->Libelle = AVariante ? u"Bloc" : u"TZR";
           }},
          {u"TServiceNiveau",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& n = *static_cast<TypeNiveau*>(ARecord);
             n.Libelle = AVariante ? u"Niveau 2" : u"Niveau 1";
             // The text is filled in both records although only the second publishes it, so an
             // unpublished text is covered too.
             n.TexteInformatif = AVariante ? u"b" : u"a";
             n.PublierTexteInformatif = AVariante != 0;
           }},
          {u"TServiceOption",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& o = *static_cast<TypeOption*>(ARecord);
             o.Option1 = AVariante ? u"Latin" : u"Grec";
             // The same value in both records, so the first option alone distinguishes them.
             o.Option2 = u"LV2";
           }},
          {u"TServicePrefsOptim",
           [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
             // A class of its own for each record: one preference per resource.
             static int LRang = 0;
             TypeClasse k;
             b->XiClasse()->ValeursParDefaut(k);
             // The counter gives "O1", "O2" and so on, whichever variant is asked for. The
             // partition and class part cases have counters of their own that also start at 1; the
             // prefixes O, C and P keep their class names apart if the cases share a base.
             k.Nom = u"O" + U(std::to_string(++LRang));
             auto& p = *static_cast<TypePrefsOptim*>(ARecord);
             // The resource number below is meaningful only together with this kind: the number is
             // that of a class, so the kind must say class. Changing one means changing the other.
             p.GenreRessource = TypeGenreRessource::Classe;
             p.NumeroRessource = LRefs.Creer(b->XiClasse(), k);
             p.Preference = AVariante ? paoMatin : paoRepartir;
             p.NbTrous = AVariante ? 3 : 1;
           }},
          {u"TServicePreselectionSemaine",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& p = *static_cast<TypePreselectionSemaine*>(ARecord);
             p.Libelle = AVariante ? u"Semestre 2" : u"Semestre 1";
             p.Domaine = TypeDomaine::DepuisValeur(AVariante ? 0xF0 : 0x0F);
           }},
          {u"TServicePays",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& p = *static_cast<TypePays*>(ARecord);
             // Name, nationality and code change together, so each record describes one consistent
             // country.
             p.Nom = AVariante ? u"Italie" : u"Espagne";
             p.Nationalite = AVariante ? u"italienne" : u"espagnole";
             p.Code = AVariante ? u"IT" : u"ES";
           }},
          {u"TServicePeriodeCalendrier",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& p = *static_cast<TypePeriodeCalendrier*>(ARecord);
             p.Libelle = AVariante ? u"P2" : u"P1";
             // The assignment runs from right to left: the label is copied to the root label, then
             // to the abbreviation. The label must therefore be set first, and all three hold "P1"
             // or "P2".
             p.Abreviation = p.LibelleRacine = p.Libelle;
             p.DomainePeriode = TypeDomaine::DepuisValeur(AVariante ? 0xF0 : 0x0F);
             p.Couleur = AVariante ? 255 : 0xFF;
             p.EstCloturee = AVariante != 0;
           }},
          {u"TServiceJourFerie",
           [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
             auto& f = *static_cast<TypeJourFerie*>(ARecord);
             // Start and end receive the same value, so each holiday lasts a single day. The
             // second record has the earlier date, 46000 against 46010, so the variant order is
             // the reverse of the date order, and the two days do not overlap.
             f.DateDebut = f.DateFin = AVariante ? 46000.0 : 46010.0;
             f.Libelle = AVariante ? u"Férié2" : u"Férié1";
           }},
          {u"TServicePartition",
           [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
             // A class of its own for each record.
             static int LRang = 0;
             TypeClasse k;
             b->XiClasse()->ValeursParDefaut(k);
             k.Nom = u"C" + U(std::to_string(++LRang));
             auto& p = *static_cast<TypePartition*>(ARecord);
             p.Nom = AVariante ? u"Latin" : u"Grec";
             // The class is created here and its number stored in the partition. Both records thus
             // belong to different classes, which also holds when one variant is filled several
             // times.
             p.NumeroClasse = LRefs.Creer(b->XiClasse(), k);
           }},
          {u"TServicePartieDeClasse",
           [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
             // A class and a partition of its own for each record.
             static int LRang = 0;
             TypeClasse k;
             b->XiClasse()->ValeursParDefaut(k);
             k.Nom = u"P" + U(std::to_string(++LRang));
             TypePartition x;
             b->XiPartition()->ValeursParDefaut(x);
             // The same name serves for each partition made here, as each one sits in a class of
             // its own.
             x.Nom = u"Demi";
             // The order of creation follows the references: the class first, then the partition
             // that names it, then the part that names both. Creating the partition earlier would
             // leave it without the number of its class.
             x.NumeroClasse = LRefs.Creer(b->XiClasse(), k);
             auto& p = *static_cast<TypePartieDeClasse*>(ARecord);
             p.Nom = AVariante ? u"G2" : u"G1";
             // Taken from the partition and not from a second creation, so the part and its
             // partition agree on the class. If the new class has number N, all the references to
             // a class in this case are N.
             p.NumeroClasse = x.NumeroClasse;
             p.NumeroPartition = LRefs.Creer(b->XiPartition(), x);
             p.Effectif = AVariante ? 12 : 11;
           }},
      };
  // Returns a reference to the static map, so callers share one table and no copy is made.
  return LCas;
}

// Placed in the same namespace as the map function and after it, so that the code it expands to
// can name that function without qualification. The argument is the folder of the services, with
// its final slash and without the tests folder.
TS_HARNAIS_SERVICES_DECLARES("school/structure/");

}  // namespace harnais_services_declares
}  // namespace tessaron
