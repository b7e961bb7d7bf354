// Every table of the list for a small school, in dBASE form, against golden
// files byte for byte (the structure texts in one golden text), each file
// read back by Debian's dbfread. TESSARON_REGENERER_GOLDEN=1 in the
// environment writes the golden files instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <tuple>

#include "essais/CheminsEssai.h"
#include "essais/DossierEssai.h"
#include "essais/OutilsExternesEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/engine/AssociationCardinalString.h"
#include "school/exchange/ExportTableXML.h"
#include "school/exchange/FichierDBase.h"
#include "school/exchange/RemplisseursExport.h"
#include "school/exchange/RemplisseursExportPersonnes.h"
#include "school/exchange/RemplisseursExportStructure.h"
#include "school/exchange/tests/ExportTableEnregistreeEssai.h"
#include "school/model/forecast/TableSco_AHE.h"
#include "school/model/forecast/TableSco_RelationProfAHE.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/life/TableSco_CompagnieAssurance.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_Mutuelle.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/life/TableSco_Rencontre.h"
#include "school/model/life/TableSco_SessionRencontre.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_ContraintesProfesseur.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/settings/ParametresPropriete.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/structure/TableSco_RelationClasseMEF.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"

namespace tessaron {
namespace {

// Stored forms of "jeanne.dupont" and of its password, fixed so that the
// files are the same from run to run.
constexpr const char16_t* KLoginEcole = u"0516C9F61F8B04C29023A49F3AFDE5653ECFA11D01000000";
constexpr const char16_t* KMotDePasseEcole = u"BC3DED9A031546D03B35A529D6433C141A0F01FB00000000";
// Those of "compte.defaut", given to the login rows the fixture makes for
// the people's required references.
constexpr const char16_t* KLoginDefautEcole = u"090278A96AEF62DA8EE35096B072B96D6147098801000000";
constexpr const char16_t* KMotDePasseDefautEcole =
    u"1465DE68424B927CAD152EBDD10B3E52088C316400000000";

// Fixture shared by all the tests below. The constructor sets the context C, has Construire fill
// the base B, then fixes the remaining login rows. Each test passes C to the table fillers.
// GoogleTest builds a new fixture for each test, so a test may change C without touching the next
// one.
class EcoleExport : public essai::DossierEssai {
 protected:
  EcoleExport() : FNoms(Nouveau<TAssociationCardinalString>(u"", false)) {
    TParametresAnnee& a = *B->ParametresAnnee();
    // Monday 31 August 2026 to Sunday 4 July 2027 makes 308 days, exactly 44 weeks. The trimesters
    // and semesters made in Construire end at week 44 for that reason, so these dates and those
    // periods must change together.
    a.SetPremiereDate(EncoderDate(2026, 8, 31));
    a.SetDerniereDate(EncoderDate(2027, 7, 4));
    C.Base = &*B;
    // C is given the addresses of FNoms and FCauses while both are still empty. Construire fills
    // them later, and the fillers see those entries through the pointers.
    C.NomsGroupes = FNoms.get();
    C.DateExport = EncoderDate(2026, 10, 5);
    // 480 minutes is 08:00, the same hour as the start label Construire gives to place 0.
    C.DebutJourneeEnMinutes = 480;
    // Private tables and columns are on by default here, so that the golden files cover them.
    // SansTablesPriveesAucuneValeurPrivee turns them off.
    C.AvecTablesPrivees = true;
    C.Causes = &FCauses;
    B->ParametresPropriete()->SetIdentificateurBase(4242);
    // Has to run before the walk over the logins, because it creates those rows and sets FLogin,
    // which the walk uses to know which one to skip.
    Construire();
    // The other login rows, fixed too.
    TXiAuthentifiant& x = *B->XiAuthentifiant();
    TParcoursIndex p = x.DebutParcours();
    for (const TypeAuthentifiant* r = nullptr; x.ParcoursSuivant(p, r);) {
      // The teacher's own login already has its fixed values from Construire, with another date,
      // and must keep them.
      if (p.NumeroCourant == FLogin) continue;
      // The walk hands out a pointer to a const row, so a copy is changed and written back under
      // the same number.
      TypeAuthentifiant a = *r;
      a.Login = TypeLoginChiffre::DepuisChaine(KLoginDefautEcole);
      a.MotDePasse = TypeMotDePasseChiffre::DepuisChaine(KMotDePasseDefautEcole);
      a.DateModifMDP = EncoderDate(2026, 9, 2);
      x.Modifier(p.NumeroCourant, a);
    }
  }

  // Returns a fresh record by value, already holding the table's default values. Callers set just
  // the fields that matter, and often reuse the same variable for several rows, in which case
  // fields they don't reset carry over to the next row.
  template <class T>
  T Defaut(TXiClientServeur<T>* AXi) {
    T r;
    AXi->ValeursParDefaut(r);
    return r;
  }

  // A record created with its required references completed; a refusal
  // names the line.
  template <class X, class T>
  uint32_t Cr(int ALigne, X* AXi, T AEnregistrement) {
    // AEnregistrement is a copy, so anything completed during creation stays out of the caller's
    // variable. Callers rely on this when they alter one variable to make several rows.
    try {
      return R.Creer(AXi, AEnregistrement);
    } catch (...) {
      // ADD_FAILURE reports its own position, which is the same for every row, hence ALigne in the
      // message. Relation and Membre pass their own line, so a refusal there names the helper and
      // not its caller. The exception then goes on, since later rows need the number this one
      // would have returned.
      ADD_FAILURE() << "création refusée ligne " << ALigne;
      throw;
    }
  }

  // Creates the whole school, parents before children, because each row stores the numbers
  // returned for earlier ones. Any change here can alter the golden files, the counts of
  // LignesSelonLEtablissementFiltre and the values written out in the later tests.
  void Construire() {
    TBaseXiSco& b = *B;
    // The course's required rows first, shared with every later record.
    const TypeCours LModele = B.CoursValide();
    R.Utiliser(b.XiMatiere(), LModele.NumeroMatiere);
    R.Utiliser(b.XiAlternance(), LModele.NumeroAlternance);
    R.Utiliser(b.XiModalite(), LModele.NumeroModalite);
    R.Utiliser(b.XiPonderation(), LModele.NumeroPonderation);
    // Two establishments, the first with its three numbers.
    auto ad = Defaut(b.XiCoordonnees());
    // The fixed line, the mobile and the other number come out as SEC, SCO and FAX in the
    // establishment table; HeuresAHEDemiJourneesDAbsenceEtTelephones checks all three.
    ad.TelephoneFixe = u"01 40 00 00 01";
    ad.TelephonePortable.Numero = u"01 40 00 00 02";
    ad.AutreTelephone = u"01 40 00 00 03";
    auto e = Defaut(b.XiEtablissement());
    e.Nom = u"Collège du Parc";
    e.NumeroRNE = u"0750001A";
    e.Academie = u"Paris";
    e.NumeroCoordonnees = Cr(__LINE__, b.XiCoordonnees(), ad);
    const uint32_t LEtab = Cr(__LINE__, b.XiEtablissement(), e);
    // e is reused, so the link has to be cleared. Otherwise the second establishment would share
    // the first one's numbers, while the telephone test expects its three columns empty. The
    // academy is left as it was.
    e.NumeroCoordonnees = 0;
    e.Nom = u"Lycée des Tilleuls";
    e.NumeroRNE = u"0750002B";
    const uint32_t LEtab2 = Cr(__LINE__, b.XiEtablissement(), e);
    auto eb = Defaut(b.XiEtablissementBase());
    eb.NumeroEtablissement = LEtab;
    eb.NumeroHebergement = u"H-01";
    // Etab1 and Etab2 are numbers of these base rows, not of the XiEtablissement rows they point
    // to. The classes refer to them, and the filter test passes them as C.NumeroEtablissement.
    Etab1 = Cr(__LINE__, b.XiEtablissementBase(), eb);
    eb.Rang = Et_Secondaire;
    eb.NumeroEtablissement = LEtab2;
    eb.NumeroHebergement = u"";
    Etab2 = Cr(__LINE__, b.XiEtablissementBase(), eb);
    // Levels, classes, a partition with its parts.
    auto n = Defaut(b.XiNiveau());
    n.Libelle = u"Sixième";
    const uint32_t LNiveau = Cr(__LINE__, b.XiNiveau(), n);
    auto k = Defaut(b.XiClasse());
    k.Nom = u"6A";
    k.NumeroNiveau = LNiveau;
    k.NumeroEtablissementBase = Etab1;
    k.Effectif = 24;
    Classe1 = Cr(__LINE__, b.XiClasse(), k);
    // Only the name and the establishment change, so 2nde B keeps the level and the size of 24 set
    // for 6A.
    k.Nom = u"2nde B";
    k.NumeroEtablissementBase = Etab2;
    Classe2 = Cr(__LINE__, b.XiClasse(), k);
    auto p = Defaut(b.XiPartition());
    p.Nom = u"Langues";
    p.NumeroClasse = Classe1;
    const uint32_t LPartition = Cr(__LINE__, b.XiPartition(), p);
    auto pa = Defaut(b.XiPartieDeClasse());
    pa.NumeroClasse = Classe1;
    // Both parts belong to the same partition of 6A. 2nde B has neither partition nor parts, which
    // gives the counts 1 and 0 for PARTITION, 2 and 0 for PARTIE in the filter test.
    pa.NumeroPartition = LPartition;
    pa.Nom = u"Allemand";
    Partie1 = Cr(__LINE__, b.XiPartieDeClasse(), pa);
    pa.Nom = u"Espagnol";
    const uint32_t LPartie2 = Cr(__LINE__, b.XiPartieDeClasse(), pa);
    // Groups with and without an export name.
    auto g = Defaut(b.XiGroupe());
    g.NomKIV = g.NomMALVERO = u"6A Allemand";
    g.NumeroNiveau = LNiveau;
    Groupe1 = Cr(__LINE__, b.XiGroupe(), g);
    g.NomKIV = g.NomMALVERO = u"6A Espagnol";
    const uint32_t LGroupe2 = Cr(__LINE__, b.XiGroupe(), g);
    // Keyed by the group's number, so it can only be set once the group exists. The Spanish group
    // gets no entry and covers the case without an export name.
    FNoms->SetValeur(Groupe1, u"6AALL");
    // Each group has one part of 6A as its component. This is the only link made here from a group
    // to a class.
    for (auto [x, y] : {std::pair{Groupe1, Partie1}, {LGroupe2, LPartie2}}) {
      TypeRelationGroupeComposante c;
      c.NumeroGroupe = x;
      c.NumeroComposante = y;
      c.GenreComposante = TypeGenreRessource::PartieDivision;
      Cr(__LINE__, b.XiRelationGroupeComposante(), c);
    }
    // Two MEF, rooms.
    auto m = Defaut(b.XiMEF());
    m.Matricule = u"10010012110";
    m.Code = u"6EME";
    m.Libelle = u"6E";
    m.LibelleLong = u"SIXIEME";
    m.NumeroNiveau = LNiveau;
    const uint32_t LMef = Cr(__LINE__, b.XiMEF(), m);
    TypeRelationClasseMEF km;
    km.NumeroClasse = Classe1;
    km.NumeroMEF = LMef;
    Cr(__LINE__, b.XiRelationClasseMEF(), km);
    // The second establishment's class has a MEF of its own.
    m.Matricule = u"20010018110";
    m.Code = u"2NDE";
    m.Libelle = u"2NDE";
    m.LibelleLong = u"2NDE GENERALE ET TECHNOLOGIQUE";
    // km is reused with both of its numbers replaced, so each class ends up with exactly one MEF
    // and the filter test finds one relation for each establishment.
    km.NumeroClasse = Classe2;
    km.NumeroMEF = Cr(__LINE__, b.XiMEF(), m);
    Cr(__LINE__, b.XiRelationClasseMEF(), km);
    auto si = Defaut(b.XiSite());
    si.Nom = u"Bâtiment A";
    const uint32_t LSite = Cr(__LINE__, b.XiSite(), si);
    auto sa = Defaut(b.XiSalle());
    sa.Nom = u"A101";
    sa.Capacite = 30;
    sa.NumeroSite = LSite;
    const uint32_t LSalle = Cr(__LINE__, b.XiSalle(), sa);
    // A teacher with constraints and a login, an inspector, staff.
    auto au = Defaut(b.XiAuthentifiant());
    au.Login = TypeLoginChiffre::DepuisChaine(KLoginEcole);
    au.MotDePasse = TypeMotDePasseChiffre::DepuisChaine(KMotDePasseEcole);
    au.DateModifMDP = EncoderDate(2026, 9, 1);
    // The number is kept in FLogin so that the constructor's walk leaves this row alone.
    const uint32_t LLogin = FLogin = Cr(__LINE__, b.XiAuthentifiant(), au);
    auto cp = Defaut(b.XiContraintesProfesseur());
    cp.MaxHeuresParJour = 6;
    cp.JoursConcernesDemiPension = 0b101;
    auto ip = Defaut(b.XiInspecteurPedagogique());
    ip.Nom = u"Lefèvre";
    ip.Prenom = u"Anne";
    const uint32_t LInspecteur = Cr(__LINE__, b.XiInspecteurPedagogique(), ip);
    auto pr = Defaut(b.XiProfesseur());
    pr.Nom = u"Dupont";
    pr.Prenom = u"Jeanne";
    pr.NumeroContraintes = Cr(__LINE__, b.XiContraintesProfesseur(), cp);
    pr.NumeroAuthentifiant = LLogin;
    pr.NumeroInspecteur = LInspecteur;
    pr.NumeroInsee = u"2750575123456";
    // Durations are fractions of a day: 18 hours are written 18.0 / 24, that is 0.75.
    pr.QuotiteService = TypeDuree(18.0 / 24);
    Professeur = Cr(__LINE__, b.XiProfesseur(), pr);
    // Her AHE hours: two of the school's entries and one of the academy's.
    for (auto [LCode, LGenre, LHeures] : {std::tuple{u"CDI", Etablissement, 1.5},
                                          {u"LABO", Etablissement, 0.5},
                                          {u"UNSS", Academie, 3.0}}) {
      auto ah = Defaut(b.XiAHE());
      ah.Code = ah.Libelle = LCode;
      ah.Genre = LGenre;
      TypeRelationProfAHE rp;
      rp.NumeroAHE = Cr(__LINE__, b.XiAHE(), ah);
      rp.NumeroProfesseur = Professeur;
      // Hours are turned into days, so 1.5 becomes 0.0625. The two school entries add up to 2
      // hours, the academy's one is 3 hours; the teacher's row must show them in minutes, as 120
      // and 180.
      rp.DureeAHE = TypeDuree(LHeures / 24);
      Cr(__LINE__, b.XiRelationProfAHE(), rp);
    }
    // Absent the whole first Monday: its morning and its afternoon.
    auto ap = Defaut(b.XiAbsenceRessource());
    ap.GenreRessource = TypeGenreRessource::Professeur;
    ap.NumeroRessource = Professeur;
    ap.PlaceDebut = 0;
    // The last place is included, hence the minus one: places count from 0, and GetPlacesParJour()
    // itself would already be the first place of Tuesday. The absence covers one whole day and is
    // expected as 2 half-days in DJABS.
    ap.PlaceFin = b.ParametresGrille()->GetPlacesParJour() - 1;
    Cr(__LINE__, b.XiAbsenceRessource(), ap);
    auto pe = Defaut(b.XiPersonnel());
    pe.Nom = u"Bernard";
    pe.Prenom = u"Luc";
    pe.PresidentConseil = true;
    Cr(__LINE__, b.XiPersonnel(), pe);
    // Courses: simple, father and son, a council with its session.
    TypeCours c = B.CoursValide();
    // Places 1 and 2 of Monday, in weeks 1 to 36. The cancellations, memo, tag and substitution
    // added further down to this course all fall within those weeks.
    c.Place = 1;
    c.Duree = 2;
    c.Etat = TypeEtatCours::Pose;
    c.DomaineCours.AjouterIntervalle(1, 36);
    const uint32_t LSimple = Cr(__LINE__, b.XiCours(), c);
    // A class, a teacher and a room: these are the three rows RELATIONCOURS must show for the
    // first establishment.
    Relation(LSimple, TypeGenreRessource::Classe, Classe1, c);
    Relation(LSimple, TypeGenreRessource::Professeur, Professeur, c);
    Relation(LSimple, TypeGenreRessource::Salle, LSalle, c);
    c.Parente = TypeParenteCours::CoursPere;
    c.ModeRepartition = TypeModeRepartition::Simple;
    // The third place of the second day, since places run on from one day to the next and start at
    // 0.
    c.Place = b.ParametresGrille()->GetPlacesParJour() + 2;
    const uint32_t LPere = Cr(__LINE__, b.XiCours(), c);
    // The father is linked to a group and to no class or part. The filter test depends on this: it
    // expects the simple course alone in COURS for the first establishment.
    Relation(LPere, TypeGenreRessource::Groupe, Groupe1, c);
    c.Parente = TypeParenteCours::CoursFils;
    // The son needs the father's number, so the father is created first. The son keeps the
    // father's weeks and distribution mode, as c is not reset in between, and gets no resource
    // relation of its own.
    c.NumeroCoursPere = LPere;
    c.Place = 1;
    c.Duree = 1;
    Cr(__LINE__, b.XiCours(), c);
    // Starts again from a valid course, so that the parentage, the father's number and the weeks
    // of the son don't leak into the council.
    c = B.CoursValide();
    c.StatutCours = TypeStatutCours::ConseilDeClasse;
    c.Place = 2;
    c.Duree = 2;
    const uint32_t LConseilCours = Cr(__LINE__, b.XiCours(), c);
    auto s = Defaut(b.XiSessionConseil());
    s.Libelle = u"Conseils T1";
    s.DateDebut = EncoderDate(2026, 12, 4);  // a Friday
    s.DateFin = EncoderDate(2026, 12, 9);
    s.PlacesParSequence = 2;
    s.DureeParJour = 6;
    const uint32_t LSession = Cr(__LINE__, b.XiSessionConseil(), s);
    TypeConseilDeClasse cc;
    cc.NumeroSession = LSession;
    cc.NumeroCours = LConseilCours;
    cc.ClotureNotes = EncoderDate(2026, 12, 1);
    Cr(__LINE__, b.XiConseilDeClasse(), cc);
    TypeHoraireSession h;
    h.NumeroSession = LSession;
    // With 6 places per day, 7 is 6 + 1: one full day, then the second place of the next. As the
    // session opens on a Friday, a weekend lies between its first two working days, a case that a
    // start earlier in the week would not cover.
    h.PlaceDansJour = 7;  // the second working day
    h.Horaire = 17.0 / 24;
    Cr(__LINE__, b.XiHoraireSession(), h);
    // Cancellations of every cause and a substituted course.
    auto ab = Defaut(b.XiAbsenceRessource());
    ab.GenreRessource = TypeGenreRessource::Classe;
    ab.NumeroRessource = Classe1;
    ab.PlaceDebut = 10;
    ab.PlaceFin = 12;
    const uint32_t LAbsence = Cr(__LINE__, b.XiAbsenceRessource(), ab);
    // One cancellation for each cause. Only the absence refers to a row, the one just created for
    // the class; the other causes carry 0 as their number. All five cancel the simple course in
    // week 3.
    for (auto [x, y] : {std::pair{cacAbsence, LAbsence},
                        {cacManuelle, 0u},
                        {cacPourFairePlace, 0u},
                        {cacTemporaire, 0u},
                        {cacJourFerie, 0u}}) {
      TypeAnnulationCours a;
      a.NumeroCours = LSimple;
      a.GenreCauseAnnulation = x;
      a.NumeroCauseAnnulation = y;
      a.DomaineAnnulation.AjouterSemaine(3);
      Cr(__LINE__, b.XiAnnulationCours(), a);
    }
    c = B.CoursValide();
    c.StatutCours = TypeStatutCours::EnseignementRemplacement;
    const uint32_t LSubstitut = Cr(__LINE__, b.XiCours(), c);
    TypeRelationCoursSubstitut rs;
    rs.NumeroCoursNormal = LSimple;
    rs.NumeroCoursSubstitut = LSubstitut;
    // Weeks 7 and 8, apart from the cancellations in week 3, the memo in week 4 and the tag in
    // week 5, so that the effects on the simple course can be told apart in the files.
    rs.Domaine.AjouterIntervalle(7, 8);
    Cr(__LINE__, b.XiRelationCoursSubstitut(), rs);
    // Marks the father in the map C.Causes points to. It is the only course with an entry, so the
    // other courses cover the case without a cause.
    FCauses[LPere].Inclure(ICM_GroupesADetailler);
    // A memo, a tag, a holiday.
    TypeMemoCours mc;
    mc.Libelle = u"Apporter le dictionnaire";
    mc.NumeroCours = LSimple;
    mc.Domaine.AjouterSemaine(4);
    Cr(__LINE__, b.XiMemoCours(), mc);
    auto et = Defaut(b.XiEtiquetteCours());
    et.Code = u"EX";
    et.Raison = u"Examen";
    et.Libelles[TypeGenreRessource::Professeur] = u"Surveillance";
    const uint32_t LEtiquette = Cr(__LINE__, b.XiEtiquetteCours(), et);
    TypeRelationCoursEtiquette ce;
    ce.NumeroCours = LSimple;
    ce.NumeroEtiquetteCours = LEtiquette;
    ce.Semaine = 5;
    Cr(__LINE__, b.XiRelationCoursEtiquette(), ce);
    TypeJourFerie jf;
    jf.DateDebut = EncoderDate(2026, 11, 11);
    jf.DateFin = jf.DateDebut;
    jf.Libelle = u"Armistice";
    Cr(__LINE__, b.XiJourFerie(), jf);
    // The first place's hours.
    for (auto [x, h] : {std::pair{H_Debut, 8.0 / 24}, {H_Fin, 8.5 / 24}}) {
      auto lh = Defaut(b.XiLibelleHoraire());
      lh.PlaceDansJour = 0;
      lh.PositionPlage = x;
      lh.Horaire = h;
      // Only the screen flag is set. The print flag keeps its default, which
      // HeuresDeLaPremierePlace expects as 0 in IMPRDEB.
      lh.AffichageEcran = true;
      // The text is built from the same number as Horaire, so the two can't disagree: 8.0 / 24
      // gives 08:00 and 8.5 / 24 gives 08:30.
      TXiLibelleHoraire::TexteDeHoraire(h, lh.StrHoraire);
      Cr(__LINE__, b.XiLibelleHoraire(), lh);
    }
    // Three calendars: trimesters, semesters, one of its own.
    const std::tuple<const char16_t*, TypeModeleCalendrier,
                     std::vector<std::pair<int32_t, int32_t>>>
        LCalendriers[] = {
            {u"Trimestres", TypeModeleCalendrier::Trimestriel, {{1, 13}, {14, 26}, {27, 44}}},
            {u"Semestres", TypeModeleCalendrier::Semestriel, {{1, 22}, {23, 44}}},
            {u"Stages", TypeModeleCalendrier::Personnalise, {{5, 6}}}};
    uint32_t LRang = 0;
    for (const auto& [n, modele, periodes] : LCalendriers) {
      auto ca = Defaut(b.XiCalendrier());
      ca.Libelle = n;
      ca.ModeleCalendrier = modele;
      // Ranks run 1, 2, 3 in the order of the array, which is the order PeriodesDesCalendriers
      // expects the calendars in.
      ca.Rang = ++LRang;
      const uint32_t LCalendrier = Cr(__LINE__, b.XiCalendrier(), ca);
      // Restarts for each calendar, so the labels are numbered within it: Trimestres 1 to 3,
      // Semestres 1 and 2, Stages 1.
      int32_t LPeriode = 0;
      for (auto [d, f] : periodes) {
        auto pc = Defaut(b.XiPeriodeCalendrier());
        pc.Libelle = UString(n) + u" " + U(std::to_string(++LPeriode));
        // Both bounds are week numbers and are included. The trimesters and the semesters follow
        // each other without gap or overlap up to week 44, while Stages holds weeks 5 and 6 alone.
        pc.DomainePeriode.AjouterIntervalle(d, f);
        auto rel = Defaut(b.XiRelationAlternancePeriodeCalendrierCalendrier());
        // The period record is given no calendar number here. This relation row is what ties it to
        // its calendar, so the period has to be created first.
        rel.NumeroPeriodeCalendrier = Cr(__LINE__, b.XiPeriodeCalendrier(), pc);
        rel.NumeroCalendrier = LCalendrier;
        Cr(__LINE__, b.XiRelationAlternancePeriodeCalendrierCalendrier(), rel);
      }
    }
    // A pupil with current and previous schooling, a parent, a meeting.
    auto el = Defaut(b.XiEleve());
    el.Nom = u"Martin";
    el.Prenom = u"Zoé";
    el.InfoNaissance.Date = EncoderDate(2015, 3, 14);
    el.InfoNaissance.Sexe = true;
    el.ScolariteActive.NumeroMEF = LMef;
    el.ScolariteActive.DateDebutScolarite = EncoderDate(2026, 9, 1);
    el.ScolaritePrecedente.NomClasse = u"CM2 B";
    // This number, the names of the mutual and of the insurer and the policy number are searched
    // for as text in SansTablesPriveesAucuneValeurPrivee. A value changed here must be changed
    // there too, or that test would look for something that never existed.
    el.NumeroSecuriteSociale.Numero = u"2150375123456";
    TypeMutuelle mu;
    mu.Nom = u"Mutuelle des Tilleuls";
    el.NumeroMutuelle = Cr(__LINE__, b.XiMutuelle(), mu);
    TypeCompagnieAssurance ca;
    ca.Nom = u"Assurances du Parc";
    el.NumeroCompagnieAssurance = Cr(__LINE__, b.XiCompagnieAssurance(), ca);
    el.PoliceAssurance = u"POL-2026-77";
    const uint32_t LEleve = Cr(__LINE__, b.XiEleve(), el);
    // One membership of the class for the whole year, then two of the same part with a gap from 2
    // November to 3 January. The filter test expects one row in RELATIONCLASSEELEVE and two in
    // RELATIONGROUPEELEVE, so the two stays must not be merged.
    Membre(LEleve, TypeGenreRessource::Classe, Classe1, EncoderDate(2026, 8, 31),
           EncoderDate(2027, 7, 4));
    Membre(LEleve, TypeGenreRessource::PartieDivision, Partie1, EncoderDate(2026, 8, 31),
           EncoderDate(2026, 11, 1));
    Membre(LEleve, TypeGenreRessource::PartieDivision, Partie1, EncoderDate(2027, 1, 4),
           EncoderDate(2027, 7, 4));
    auto re = Defaut(b.XiResponsable());
    re.Nom = u"Martin";
    re.Prenoms = u"Paul";
    const uint32_t LResponsable = Cr(__LINE__, b.XiResponsable(), re);
    TypeRelationEleveResponsable er;
    er.NumeroEleve = LEleve;
    er.NumeroResponsable = LResponsable;
    er.ResponsableLegal = 1;
    Cr(__LINE__, b.XiRelationEleveResponsable(), er);
    auto sr = Defaut(b.XiSessionRencontre());
    sr.Libelle = u"Rencontres 6e";
    sr.Jour = EncoderDate(2026, 11, 20);
    sr.DebutSession = 1020;
    sr.Duree = 120;
    auto rc = Defaut(b.XiRencontre());
    rc.NumeroSessionRencontre = Cr(__LINE__, b.XiSessionRencontre(), sr);
    rc.NumeroEleve = LEleve;
    rc.NumeroProfesseur = Professeur;
    // From 1030 to 1040, inside the session, which runs from 1020 to 1140.
    rc.Place = 1030;
    rc.Duree = 10;
    Cr(__LINE__, b.XiRencontre(), rc);
  }
  // Links a resource to a course, taking the weeks, the subject and the alternation from ACoursLu.
  // The caller must pass the record as it was when the course was created, so call this before
  // changing the variable for the next course.
  void Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                const TypeCours& ACoursLu) {
    auto r = Defaut(B->XiRelationCoursRessource());
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ACoursLu.DomaineCours;
    r.NumeroMatiere = ACoursLu.NumeroMatiere;
    r.NumeroAlternance = ACoursLu.NumeroAlternance;
    Cr(__LINE__, B->XiRelationCoursRessource(), r);
  }
  // Makes a pupil a member of a class or part between two dates. Several calls for the same
  // resource give separate rows, one for each stay.
  void Membre(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, double ADebut,
              double AFin) {
    TypeRelationRessourceEleve r;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    Cr(__LINE__, B->XiRelationRessourceEleve(), r);
  }

  // Declared first, since the constructor works through it. Members are destroyed in reverse
  // order, so C goes before the base, the names and the causes it points to.
  TBaseScoEssai B;
  TReferencesRequisesEssai R;
  IPtr<TAssociationCardinalString> FNoms;
  TypeCausesNonExportationCours FCauses;
  TContexteExportTables C;
  // Number of the teacher's login row, set by Construire and read by the constructor's walk.
  uint32_t FLogin = 0;
  uint32_t Etab1 = 0, Etab2 = 0, Classe1 = 0, Classe2 = 0, Partie1 = 0, Groupe1 = 0, Professeur = 0;
};

// Returns the bytes of a finished export held in a memory stream. With another kind of stream the
// cast gives null and the result is empty, which then shows up as a difference from the golden
// file.
std::string OctetsFluxEcole(const IPtr<IFluxImportExport>& AFlux) {
  auto* m = dynamic_cast<TMemoryStream*>(AFlux->GetStream());
  return m ? std::string(m->Octets().begin(), m->Octets().end()) : std::string();
}

// AOctets against the golden file ANom of ADossier, or written there.
void ComparerAuGolden(const std::filesystem::path& ADossier, const std::string& ANom,
                      const std::string& AOctets, bool ARegenerer) {
  // Writing replaces comparing: in this mode the function checks nothing. The stream is a
  // temporary, so the file is closed at the end of the statement.
  if (ARegenerer) {
    std::ofstream(ADossier / ANom, std::ios::binary) << AOctets;
    return;
  }
  // A golden file that can't be opened reads as empty, so a table added without its golden file
  // fails here under its own name.
  std::ifstream g(ADossier / ANom, std::ios::binary);
  std::stringstream s;
  s << g.rdbuf();
  // Compares inside EXPECT_TRUE rather than with EXPECT_EQ, so a failure prints the file name and
  // not the binary contents.
  EXPECT_TRUE(s.str() == AOctets) << ANom;
}

TEST_F(EcoleExport, FichiersDeReferenceEtLusParDbfread) {
  const std::filesystem::path LGolden = essai::CheminSources(TESSARON_GOLDEN_EXPORT_TABLES);
  // Only the presence of the variable counts: an empty value or 0 also regenerates. The checks by
  // outside tools still run in that mode.
  const bool LRegenerer = std::getenv("TESSARON_REGENERER_GOLDEN") != nullptr;
  std::string LStructures, LAttendu;
  for (const TTableExportee& x : TablesExporteesSco()) {
    const std::string LNom = std::string("KIV_") + x.Nom + ".DBF";
    auto d = Nouveau<TExportDBase>(U(LNom));
    x.Remplir(*d, C);
    IPtr<IFluxImportExport> f;
    d->Terminer(f);
    const std::string LOctets = OctetsFluxEcole(f);
    // Descriptions are joined in the order of TablesExporteesSco(), so reordering the list changes
    // structures.txt even when no table changes.
    LStructures += VersUtf8(f->GetDescription());
    // The copy in the test's own folder is the one dbfread opens below; the golden folder is not
    // read by it.
    Ecrire(LNom, LOctets);
    ComparerAuGolden(LGolden, LNom, LOctets, LRegenerer);
    auto* t = dynamic_cast<TFichierDBase*>(f.get());
    ASSERT_NE(t, nullptr);
    // One line per table with its name, fields and records, spaced exactly as Python's print
    // writes them in the script below, because the two texts are compared whole.
    LAttendu += LNom + " " + std::to_string(t->NombreChamps()) + " " +
                std::to_string(t->NombreArticles()) + "\n";
  }
  if (LRegenerer) {
    std::ofstream(LGolden / "structures.txt", std::ios::binary) << LStructures;
  } else {
    std::ifstream g(LGolden / "structures.txt", std::ios::binary);
    std::stringstream s;
    s << g.rdbuf();
    EXPECT_EQ(s.str(), LStructures);
  }
  const std::string LScript =
      "import sys, os, dbfread\n"
      "for n in sys.argv[2:]:\n"
      "  t = dbfread.DBF(os.path.join(sys.argv[1], n), encoding='cp850')\n"
      "  r = list(t)\n"
      "  print(n, len(t.fields), len(r))\n";
  // With -c, sys.argv[0] is "-c" itself, the folder is sys.argv[1] and the file names start at
  // sys.argv[2]. They follow the same list as the expected text, so the lines come out in the same
  // order.
  std::vector<std::string> LCommande{"/usr/bin/python3", "-c", LScript, Chemin()};
  for (const TTableExportee& x : TablesExporteesSco())
    LCommande.push_back(std::string("KIV_") + x.Nom + ".DBF");
  auto e = essai::LancerOutil(LCommande, Chemin());
  // Stops here if the script failed, so that its message is shown instead of a long difference in
  // the output.
  ASSERT_EQ(e.Code, 0) << "python3-dbfread " << e.Sortie;
  EXPECT_EQ(e.Sortie, LAttendu);
}

// The same tables in XML form: against golden files byte for byte, each
// file accepted by xmllint, and holding what dbfread reads of the dBASE
// form, record by record and value by value.
TEST_F(EcoleExport, FichiersXMLDeReferenceEtAcceptesParXmllint) {
  const std::filesystem::path LGolden = essai::CheminSources(TESSARON_GOLDEN_EXPORT_TABLES);
  const bool LRegenerer = std::getenv("TESSARON_REGENERER_GOLDEN") != nullptr;
  // --noout makes xmllint parse without printing the documents. All files are gathered into this
  // one command and checked in a single run.
  std::vector<std::string> LCommande{"xmllint", "--noout"};
  std::vector<std::string> LTables;
  for (const TTableExportee& x : TablesExporteesSco()) {
    const std::string LNom = std::string("KIV_") + x.Nom + ".XML";
    IPtr<IExportTable> t;
    CreerExportTable(U(std::string("KIV_") + x.Nom), 1, t);
    // Makes sure the factory really chose the XML form for these arguments; otherwise the rest
    // would test another format.
    ASSERT_TRUE(dynamic_cast<TExportTableXML*>(t.get())) << LNom;
    x.Remplir(*t, C);
    IPtr<IFluxImportExport> f;
    t->Terminer(f);
    const std::string LOctets = OctetsFluxEcole(f);
    Ecrire(LNom, LOctets);
    LCommande.push_back(Chemin(LNom));
    ComparerAuGolden(LGolden, LNom, LOctets, LRegenerer);
    // The same table is filled a second time in dBASE form from the same context, so that the two
    // forms can be compared.
    auto d = Nouveau<TExportDBase>(U(std::string("KIV_") + x.Nom + ".DBF"));
    x.Remplir(*d, C);
    IPtr<IFluxImportExport> fd;
    d->Terminer(fd);
    Ecrire(std::string("KIV_") + x.Nom + ".DBF", OctetsFluxEcole(fd));
    // Kept without extension, since the comparison script adds .DBF and .XML itself.
    LTables.push_back(std::string("KIV_") + x.Nom);
    pugi::xml_document LDoc;
    ASSERT_TRUE(LDoc.load_buffer(LOctets.data(), LOctets.size())) << LNom;
    const pugi::xml_node LTable = LDoc.child("TABLE");
    EXPECT_EQ(LTable.attribute("nom").as_string(), std::string("KIV_") + x.Nom);
    size_t LArticles = 0;
    // Each child of the root is one record. pugixml's default parsing drops text made only of
    // blanks, so line breaks between records are not counted.
    for (auto n = LTable.first_child(); n; n = n.next_sibling()) ++LArticles;
    EXPECT_EQ(int64_t(LArticles), int64_t(dynamic_cast<TFichierDBase*>(fd.get())->NombreArticles()))
        << LNom;
  }
  const auto e = essai::LancerOutil(LCommande, Chemin());
  // Not fatal, so the comparison value by value still runs and can say more about a bad file.
  EXPECT_EQ(e.Code, 0) << "xmllint " << e.Sortie;
  // Value by value, what dbfread reads of the dBASE form is the XML text (a
  // text cut at its column's length, blanks trimmed; dates as YYYYMMDD).
  const std::string LScript =
      "import sys, os, datetime, dbfread\n"
      "import xml.etree.ElementTree as ET\n"
      "n = 0\n"
      "for t in sys.argv[2:]:\n"
      "  d = dbfread.DBF(os.path.join(sys.argv[1], t + '.DBF'), encoding='cp850')\n"
      "  a = list(ET.parse(os.path.join(sys.argv[1], t + '.XML')).getroot())\n"
      "  r = list(d)\n"
      "  if len(r) != len(a): print(t, 'rows', len(r), len(a))\n"
      "  for i, (l, x) in enumerate(zip(r, a)):\n"
      "    c = list(x)\n"
      "    if [f.name for f in d.fields] != [e.tag for e in c]: print(t, i + 1, 'columns')\n"
      "    for f, e in zip(d.fields, c):\n"
      "      v, s = l[f.name], e.text or ''\n"
      "      if f.type == 'C': ok = v in (s[:f.length].rstrip(' '), s.rstrip(' '))\n"
      "      elif v is None: ok = s == ''\n"
      "      elif f.type == 'N': ok = s != '' and float(s) == v\n"
      "      elif f.type == 'D': ok = v.strftime('%Y%m%d') == s\n"
      "      elif f.type == 'L': ok = ('1' if v else '0') == s\n"
      "      else: ok = False\n"
      "      n += 1\n"
      "      if not ok: print(t, i + 1, f.name, repr(v), repr(s))\n"
      "print(n > 1000)\n";
  // The script prints a line for each mismatch in row counts, column names or values. The row
  // counts need their own check because zip stops at the shorter list. An empty dBASE value must
  // match an empty XML text, and a field type other than C, N, D or L counts as a mismatch.
  std::vector<std::string> LComparer{"/usr/bin/python3", "-c", LScript, Chemin()};
  LComparer.insert(LComparer.end(), LTables.begin(), LTables.end());
  const auto v = essai::LancerOutil(LComparer, Chemin());
  ASSERT_EQ(v.Code, 0) << "python3-dbfread " << v.Sortie;
  // The output must be this one word: any mismatch line would come before it. The script ends by
  // printing whether it compared more than 1000 values, so a run that compared little or nothing
  // gives False and fails too.
  EXPECT_EQ(v.Sortie, "True\n");
}

// The rows the fixture leads to under the establishment filter, for the
// rules a golden file alone would not explain: the second establishment has
// a class with its MEF and nothing else hanging on it. A course counts by its classes,
// directly or through a part: the father, taught to a group, is left out.
TEST_F(EcoleExport, LignesSelonLEtablissementFiltre) {
  // A table name without its KIV_ prefix, and the number of records expected when the filter is
  // set to each of the two establishments.
  struct TCas {
    const char* Table;
    uint32_t Etab1, Etab2;
  };
  // ETAB gives one row each time because only the filtered establishment is listed.
  // ANNULATIONCOURS, PERIODE and CONSTANTE give the same count for both, so the filter does not
  // narrow them.
  const TCas LCas[] = {
      {"CLASSE", 1, 1},
      {"PARTITION", 1, 0},
      {"PARTIE", 2, 0},
      {"GROUPE", 2, 0},
      {"ETAB", 1, 1},
      {"RELATIONCLASSEMEF", 1, 1},
      {"COURS", 1, 0},
      {"RELATIONCOURS", 3, 0},
      {"PROFESSEUR", 1, 0},
      {"ELEVE", 1, 0},
      {"RELATIONGROUPEELEVE", 2, 0},
      {"RELATIONCLASSEELEVE", 1, 0},
      {"RELATIONELEVERESPONSABLE", 1, 0},
      {"ANNULATIONCOURS", 6, 6},
      {"PERIODE", 52, 52},
      {"CONSTANTE", 1, 1},
  };
  C.FiltreEtablissement = true;
  for (const TCas& c : LCas) {
    // The pointer is used after the search loop has ended, so the list TablesExporteesSco() gives
    // must outlive that loop. A misspelt name leaves it null and stops the test with the name
    // shown.
    const TTableExportee* x = nullptr;
    for (const TTableExportee& y : TablesExporteesSco())
      if (std::string(y.Nom) == c.Table) x = &y;
    ASSERT_NE(x, nullptr) << c.Table;
    for (auto [e, n] : {std::pair{Etab1, c.Etab1}, {Etab2, c.Etab2}}) {
      // Only this number changes between the two fills. Each one writes to a new export object, so
      // the counts don't add up.
      C.NumeroEtablissement = e;
      auto d = Nouveau<TExportDBase>(U(std::string("KIV_") + c.Table + ".DBF"));
      x->Remplir(*d, C);
      IPtr<IFluxImportExport> f;
      d->Terminer(f);
      EXPECT_EQ(dynamic_cast<TFichierDBase*>(f.get())->NombreArticles(), n) << c.Table << " " << e;
    }
  }
}

// For a partner that gets no private table, the walk leaves out the four
// private tables and KIV_ELEVE its private columns: none of their values is
// anywhere in the files.
TEST_F(EcoleExport, SansTablesPriveesAucuneValeurPrivee) {
  std::vector<std::string> LPrivees;
  for (const TTableExportee& x : TablesExporteesSco())
    if (x.Privee) LPrivees.push_back(x.Nom);
  // Compares the order as well as the names, so a table newly marked private, or moved in the
  // list, has to be entered here.
  EXPECT_EQ(LPrivees, (std::vector<std::string>{"AUTHENTIFIANT", "MUTUELLE", "COMPAGNIEASSURANCE",
                                                "RAISONNONCOTISATIONMUTUELLE"}));
  // The flag acts inside the fillers, on private columns such as those of KIV_ELEVE. It does not
  // skip whole tables: the loop below does that itself through Privee.
  C.AvecTablesPrivees = false;
  std::string LTout;
  for (const TTableExportee& x : TablesExporteesSco()) {
    if (x.Privee) continue;
    auto d = Nouveau<TExportDBase>(U(std::string("KIV_") + x.Nom + ".DBF"));
    x.Remplir(*d, C);
    IPtr<IFluxImportExport> f;
    d->Terminer(f);
    // The descriptions are searched along with the bytes, so a private column is caught by its
    // name even if its values are empty.
    LTout += OctetsFluxEcole(f) + VersUtf8(f->GetDescription());
  }
  // Private values first, then column names. The login and the password are sought by the first 16
  // characters of their stored forms, so a value cut short by its column would still be found. All
  // are plain ASCII, so the code page of the files makes no difference.
  for (const std::string v :
       {"2150375123456", "Mutuelle des Tilleuls", "Assurances du Parc", "POL-2026-77",
        "0516C9F61F8B04C2", "BC3DED9A031546D0", "ICIVILITE", "IMUTUELLE", "NUMCONTRAT"})
    EXPECT_EQ(LTout.find(v), std::string::npos) << v;
  // The pupil's name must be there, which shows that the searches above did not succeed merely
  // because the export was empty.
  EXPECT_NE(LTout.find("Martin"), std::string::npos);
}

// The teacher's AHE hours of each kind in minutes, her absent half-days,
// and the establishment's three numbers as its services store them.
TEST_F(EcoleExport, HeuresAHEDemiJourneesDAbsenceEtTelephones) {
  // This export object keeps the rows in memory and gives values back by column name, so a filler
  // can be checked without going through a file format.
  auto p = Nouveau<essai_export::TExportTableEnregistree>();
  RemplirExportProfesseur(*p, C);
  ASSERT_EQ(p->Lignes.size(), 1u);
  // AHE holds the school's entries, 1.5 + 0.5 hours or 120 minutes, and DECHARGE the academy's 3
  // hours, or 180. The 2 is the morning and the afternoon of the one-day absence.
  EXPECT_EQ(p->Valeur(0, "AHE") + " " + p->Valeur(0, "DECHARGE") + " " + p->Valeur(0, "DJABS"),
            "120 180 2");
  auto e = Nouveau<essai_export::TExportTableEnregistree>();
  RemplirExportEtab(*e, C);
  // No filter is set here, so both establishments appear, the first one created in row 0.
  ASSERT_EQ(e->Lignes.size(), 2u);
  EXPECT_EQ(e->Valeur(0, "SEC") + "|" + e->Valeur(0, "SCO") + "|" + e->Valeur(0, "FAX"),
            "01 40 00 00 01|01 40 00 00 02|01 40 00 00 03");
  EXPECT_EQ(e->Valeur(1, "SEC") + e->Valeur(1, "SCO") + e->Valeur(1, "FAX"), "");
}

// The hours of a place: their texts, and through the date form the date
// part of the time (30 December 1899), as the readers expect.
TEST_F(EcoleExport, HeuresDeLaPremierePlace) {
  auto t = Nouveau<essai_export::TExportTableEnregistree>();
  RemplirExportLibelleHeure(*t, C);
  // There is a row for each place of the day, although the fixture gives hours to place 0 alone.
  ASSERT_EQ(t->Lignes.size(), B->ParametresGrille()->GetPlacesParJour());
  EXPECT_EQ(t->Valeur(0, "STRHEURDEB") + "-" + t->Valeur(0, "STRHEURFIN"), "08:00-08:30");
  // 8.0 / 24 and 8.5 / 24 are both below 1, so their whole part is day 0 and the start and the end
  // give the same date.
  EXPECT_EQ(t->Valeur(0, "HEUREDEB") + " " + t->Valeur(0, "HEUREFIN"), "18991230 18991230");
  // Screen flag of the start, print flag of the start, screen flag of the end.
  EXPECT_EQ(t->Valeur(0, "ECRANDEB") + t->Valeur(0, "IMPRDEB") + t->Valeur(0, "ECRANFIN"), "101");
}

// One row per period, in its calendar's order, with the calendar's letter
// and its number of periods.
TEST_F(EcoleExport, PeriodesDesCalendriers) {
  auto t = Nouveau<essai_export::TExportTableEnregistree>();
  RemplirExportCalendrier(*t, C);
  std::vector<std::string> LLignes;
  // Weeks 13 and 14 are shown because the first trimester ends between them. Trimester 1 gives 10,
  // trimester 2 gives 01, and semester 1, which runs to week 22, gives 11.
  for (size_t l = 0; l < t->Lignes.size(); ++l)
    LLignes.push_back(t->Valeur(l, "TYPE") + " " + t->Valeur(l, "LIBELLE") + " " +
                      t->Valeur(l, "ORDRE") + "/" + t->Valeur(l, "NP") + " " +
                      t->Valeur(l, "DOM13") + t->Valeur(l, "DOM14"));
  EXPECT_EQ(LLignes, (std::vector<std::string>{"T Trimestres 1 1/3 10", "T Trimestres 2 2/3 01",
                                               "T Trimestres 3 3/3 00", "S Semestres 1 1/2 11",
                                               "S Semestres 2 2/2 00", "P Stages 1 1/1 00"}));
  // Five columns describe the period, then comes one for each of 52 weeks, whatever the length of
  // the school year, which here has 44.
  EXPECT_EQ(t->Colonnes.size(), 5u + 52u);
  EXPECT_EQ(t->Colonnes.back().Nom, "DOM52");
  EXPECT_EQ(t->Colonnes.back().Description, "");
}

}  // namespace
}  // namespace tessaron
