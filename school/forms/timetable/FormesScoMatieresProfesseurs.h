// The stored forms of holidays, course and hour labels, subjects, MEF, course
// memos, rights precisions, optimisation preferences, week periods, room
// group priorities, teachers, publications, and the initial records of
// course labels, hour labels, subjects (the empty subject) and teachers (the
// empty and the not-yet-designated teachers).
//
// The texts that an older file compares its labels with depend on the
// distribution country: they sit in one table indexed by country, and the
// rules take the country, the program's (GetPaysDistribution) by default.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "database/NetXi.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/interfaces/core/SousEnregistrementsStockes.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresSelonPays.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "school/model/structure/TableSco_MEFStat4GEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/timetable/TableSco_LibelleCours.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"
#include "school/model/timetable/TableSco_PrefsOptim.h"
#include "school/model/timetable/TableSco_PreselectionSemaine.h"
#include "school/model/timetable/TableSco_PrioriteRessourceGroupeDeSalles.h"
#include "school/model/timetable/TableSco_Publication.h"

namespace tessaron {

// These declarations are enough here because the header uses the services and the proxy list just
// behind pointers and IPtr results. A source file that calls a service, or copies or destroys such
// an IPtr, should include the full definition of its interface.
class TBaseXiSco;
class TListeProxiesServicesInvocables;
struct IServiceLibelleCours;
struct IServiceVille;
struct IServiceRelationProfesseurEtablissementVS;

// --- Texts and rules by distribution country.

// The label of the subject when none is designated, of the room-reservation
// subject, and the name of the not-yet-designated teacher.
UString TexteMatiereNonDesignee(TypePaysDistribution APays = GetPaysDistribution());
// The default argument is evaluated at each call, so the text follows the program's country at
// that moment. The Pays member of the older forms behaves differently: it takes the country once,
// when the form is built.
UString TexteReservationSalle(TypePaysDistribution APays = GetPaysDistribution());
// This text is used both to name a record and to recognise one in an older file. Changing a
// country's entry therefore also changes which stored names are recognised: a file that holds the
// former text no longer matches.
UString TexteProfesseurNonDesigne(TypePaysDistribution APays = GetPaysDistribution());

// The origin of a subject of a file below 24: empty label and code give the
// empty subject; a label equal to a country's text (ASCII letters without
// regard to case) gives that predefined origin while the table has none.
TypeOrigineCreationMatiere OrigineMatiereAvant24(UStringView ALibelle, UStringView ACode,
                                                 bool ANonDesigneeExiste, bool AReservationExiste,
                                                 TypePaysDistribution APays = GetPaysDistribution());
// The origin of a teacher of a file below 24, from the name trimmed of
// blanks and control characters (ASCII letters without regard to case).
TypeOrigineCreationProfesseur OrigineProfesseurAvant24(
    UStringView ANom, TypePaysDistribution APays = GetPaysDistribution());

// "hh" the hour letter "nn" of the time of AHoraire rounded to the
// millisecond (one third of a day: 08h00); "00h00" for a value that is not
// finite.
UString StrHoraireStocke(TDateTime AHoraire);

// --- The services the forms and creators call: nil when the base holds no
// list of proxies or the list no proxy of the interface.
IPtr<IServiceLibelleCours> GetServiceLibelleCours(const TBaseXi* ABase);
// The service has to be tested for nil before use, as a base without proxies is a normal case and
// not an error. The overloads differ just by pointer type, so a bare nullptr argument is ambiguous
// and does not compile; a null must be given its type.
IPtr<IServiceVille> GetServiceVille(const TBaseXi* ABase);
IPtr<IServiceVille> GetServiceVille(const TListeProxiesServicesInvocables* AListe);
// The same pair of overloads as for the towns, one from the base and one from its list of proxies.
// The second lets a caller that holds the list but not the base ask for the service.
IPtr<IServiceRelationProfesseurEtablissementVS> GetServiceRelationProfesseurEtablissementVS(
    const TBaseXi* ABase);
IPtr<IServiceRelationProfesseurEtablissementVS> GetServiceRelationProfesseurEtablissementVS(
    const TListeProxiesServicesInvocables* AListe);

// --- Stored records, in the stored order. Enumerations are stored bytes.

struct TypeNetJourFerie {
  // The Ident is the record's stored identity, by which the records of other tables name it. It is
  // not the number of the record in its table, which the post-read actions below receive as
  // ANumero.
  uint32_t Ident = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
  UString Libelle;
};
// The list names the fields in the order of the struct, which is the order of the file. A field
// added, removed or moved in one has to be changed in the other at the same place, or the two no
// longer describe the same record.
TS_DECRIRE_RECORD(TypeNetJourFerie, (Ident, DateDebut, DateFin, Libelle))

struct TypeNetLibelleCours {
  uint32_t Ident = 0;
  // A stored byte can hold 0 to 255, whatever the enumeration defines. A value read from a file
  // may thus lie outside the enumeration and has to be checked before it is used as an index or a
  // case.
  uint8_t OrigineCreation = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetLibelleCours, (Ident, OrigineCreation, Libelle))

struct TypeNetLibelleHoraire {
  uint32_t Ident = 0;
  uint32_t PlaceDansJour = 0;
  uint8_t PositionPlage = 0;
  // The time is stored as a fraction of a day, so 0.5 is noon and 0.75 is 18:00. The text shown
  // for it has no field here: the form rebuilds it after each read, so the two cannot disagree in
  // a file.
  TDateTime Horaire;
  bool AffichageEcran = false;
  bool AffichageImpression = false;
};
TS_DECRIRE_RECORD(TypeNetLibelleHoraire, (Ident, PlaceDansJour, PositionPlage, Horaire,
                                          AffichageEcran, AffichageImpression))

struct TypeNetMatiere {
  uint32_t Ident = 0;
  // This byte is the sole difference from TypeNetMatiereAvant2400, whose other ten fields follow
  // in the same order. Since it sits second, an older record read with this layout would give the
  // start of Code as the origin and shift all the fields after it.
  uint8_t OrigineCreation = 0;
  UString Code;
  UString Libelle;
  UString LibelleLong;
  TColor CouleurMatiere = 0;
  uint32_t EffectifParGroupe = 0;
  uint32_t IdentMetaMatiere = 0;
  uint32_t IdentDiscipline = 0;
  bool EstSpecialite = false;
  bool EstLVE = false;
};
TS_DECRIRE_RECORD(TypeNetMatiere,
                  (Ident, OrigineCreation, Code, Libelle, LibelleLong, CouleurMatiere,
                   EffectifParGroupe, IdentMetaMatiere, IdentDiscipline, EstSpecialite, EstLVE))

struct TypeNetMatiereAvant2400 {
  // This layout describes files already written, so it must stay as it is even when TypeNetMatiere
  // gains fields. The form that reads it supplies the origin that is missing here.
  uint32_t Ident = 0;
  UString Code;
  UString Libelle;
  UString LibelleLong;
  TColor CouleurMatiere = 0;
  uint32_t EffectifParGroupe = 0;
  uint32_t IdentMetaMatiere = 0;
  uint32_t IdentDiscipline = 0;
  bool EstSpecialite = false;
  bool EstLVE = false;
};
TS_DECRIRE_RECORD(TypeNetMatiereAvant2400,
                  (Ident, Code, Libelle, LibelleLong, CouleurMatiere, EffectifParGroupe,
                   IdentMetaMatiere, IdentDiscipline, EstSpecialite, EstLVE))

struct TypeNetMatiereGEP {
  uint32_t Ident = 0;
  UString Matricule;
  UString Code;
  UString Libelle;
  UString LibelleLong;
  bool ETP = false;
  bool Traite = false;
  // An Ident of another record, hence the form's DeclarerReferences. The other fields are plain
  // values that need no table to be read.
  uint32_t IdentEtablissement = 0;
};
TS_DECRIRE_RECORD(TypeNetMatiereGEP,
                  (Ident, Matricule, Code, Libelle, LibelleLong, ETP, Traite, IdentEtablissement))

struct TypeNetMEF {
  uint32_t Ident = 0;
  UString Matricule;
  UString Code;
  UString Code2;
  UString Libelle;
  UString LibelleLong;
  // IdentNiveau and IdentMEFGEP name records of other tables and are handled as references by the
  // form, while the two Effectif fields are plain numbers. They share the type uint32_t, so the
  // compiler does not notice if one kind is swapped for the other.
  uint32_t IdentNiveau = 0;
  uint32_t IdentMEFGEP = 0;
  uint32_t EffectifParClasse = 0;
  uint32_t EffectifMEF = 0;
  bool CreationManuelle = false;
};
TS_DECRIRE_RECORD(TypeNetMEF, (Ident, Matricule, Code, Code2, Libelle, LibelleLong, IdentNiveau,
                               IdentMEFGEP, EffectifParClasse, EffectifMEF, CreationManuelle))

struct TypeNetMEFGEP {
  uint32_t Ident = 0;
  UString Matricule;
  UString Code;
  UString Code2;
  UString Libelle;
  UString LibelleLong;
  uint32_t Effectif = 0;
  // The one field of this record that names another record. It lies after Effectif, another
  // uint32_t, so swapping the two would keep the size of the record and still read wrong values.
  uint32_t IdentMEFStat4 = 0;
};
TS_DECRIRE_RECORD(TypeNetMEFGEP,
                  (Ident, Matricule, Code, Code2, Libelle, LibelleLong, Effectif, IdentMEFStat4))

struct TypeNetMEFStat4GEP {
  uint32_t Ident = 0;
  UString Code;
  // With nothing but its own Ident, a code and a flag, this record depends on no other table. That
  // is why its form declares neither references nor conversion hooks.
  bool IndemnitePP = false;
};
TS_DECRIRE_RECORD(TypeNetMEFStat4GEP, (Ident, Code, IndemnitePP))

struct TypeNetMemoCours {
  uint32_t Ident = 0;
  UString Libelle;
  // This Ident may lead to no course when a file is read, but a memo has to have a course when it
  // is written. The two hooks of TNetMemoCours carry this difference.
  uint32_t IdentCours = 0;
  TypeDomaine Domaine;
};
TS_DECRIRE_RECORD(TypeNetMemoCours, (Ident, Libelle, IdentCours, Domaine))

struct TypeNetPreselectionSemaine {
  uint32_t Ident = 0;
  UString Libelle;
  TypeDomaine Domaine;
};
TS_DECRIRE_RECORD(TypeNetPreselectionSemaine, (Ident, Libelle, Domaine))

struct TypeNetPrecisionDroitPour {
  // The kind chooses the table in which IdentPour is looked up, so the Ident means nothing without
  // it. The two have to be set together: the same number under another kind names another record.
  uint8_t Genre = 0;
  uint32_t IdentPour = 0;
};
TS_DECRIRE_RECORD(TypeNetPrecisionDroitPour, (Genre, IdentPour))

struct TypeNetPrecisionDroitSur {
  // The same pair of kind and Ident as in TypeNetPrecisionDroitPour, but for the other side of the
  // right. The separate type keeps the two sides from being exchanged by mistake in an assignment.
  uint8_t Genre = 0;
  uint32_t IdentSur = 0;
};
TS_DECRIRE_RECORD(TypeNetPrecisionDroitSur, (Genre, IdentSur))

struct TypeNetPrecisionDroit {
  uint32_t Ident = 0;
  uint8_t Genre = 0;
  // The two pairs are nested records, stored in place after Genre. The record thus holds three
  // kinds, its own and one in each pair, and just the one inside NetPour tells the table of the
  // holder.
  TypeNetPrecisionDroitPour NetPour;
  TypeNetPrecisionDroitSur NetSur;
};
TS_DECRIRE_RECORD(TypeNetPrecisionDroit, (Ident, Genre, NetPour, NetSur))

struct TypeNetPrefsOptim {
  uint32_t Ident = 0;
  // The kind has to be known before IdentRessource can be resolved, as the resource may belong to
  // one of several tables. The form does this in its conversion hooks and not with a fixed
  // reference.
  uint8_t GenreRessource = 0;
  uint32_t IdentRessource = 0;
  uint8_t Preference = 0;
  // Signed, unlike the counts of the other records such as EffectifMEF. Reading it as unsigned
  // would turn a stored -1 into 4294967295.
  int32_t NbTrous = 0;
};
TS_DECRIRE_RECORD(TypeNetPrefsOptim, (Ident, GenreRessource, IdentRessource, Preference, NbTrous))

struct TypeNetPrioriteRessourceGroupeDeSalles {
  uint32_t Ident = 0;
  uint32_t IdentGroupeDeSalles = 0;
  uint32_t IdentRessource = 0;
  // Here the kind comes after the Ident of the resource, whereas TypeNetPrefsOptim and
  // TypeNetPublication store it before. Code copied from one of them must not bring its order
  // along, and the Ident can be resolved just once the whole record has been read.
  uint8_t GenreRessource = 0;
  uint32_t PrioriteRessource = 0;
};
TS_DECRIRE_RECORD(TypeNetPrioriteRessourceGroupeDeSalles,
                  (Ident, IdentGroupeDeSalles, IdentRessource, GenreRessource, PrioriteRessource))

// The teachers' fields before and after the fields that the older layouts
// change, shared by the current and the older records.
#define TS_CHAMPS_NET_PROFESSEUR_DEBUT \
  UString Nom;                         \
  UString Prenom;                      \
  UString AbreviationNom;              \
  UString Infos;                       \
  uint32_t NombreDOccurences = 0;      \
  uint32_t IdentCivilite = 0;          \
  uint32_t IdentDiscipline = 0;        \
  UString NumeroIndividu;              \
  TypeDuree QuotiteAnnuelle;           \
  TypeDuree QuotiteService;            \
  TypeDuree QuotiteServiceRendu;       \
  TypeDuree MaxHeuresServices;         \
  uint32_t IdentStatut = 0;

// The current teacher, 62 fields: IdentDiscipline is kept in the layout,
// never read and written 0; NombreDOccurences is a Cardinal in the file.
struct TypeNetProfesseur {
  // This struct writes out the fields after the shared start instead of taking them from a macro,
  // because the older layouts differ in that part. A new field goes in this struct and in its
  // description below, not in the shared macro, which would also change the layouts of files
  // already written.
  uint32_t Ident = 0;
  // Stored from 24 on. For older files the same value is worked out from the name by
  // OrigineProfesseurAvant24, so once read, a teacher has an origin whatever the age of the file.
  uint8_t OrigineCreation = 0;
  TS_CHAMPS_NET_PROFESSEUR_DEBUT
  uint32_t IdentSallePreferentielle = 0;
  bool RemplacantPotentiel = false;
  uint32_t NombreHeuresP1 = 0;
  TDateTime DateNaissance;
  uint32_t IdentVilleNaissance = 0;
  UString Diplome;
  UString Commentaire;
  UString NumeroInsee;
  TDateTime DateEntreeEchelon;
  double NoteInspection = 0;
  uint32_t IdentInspecteur = 0;
  // Not handled like the other Idents: a zero or unknown value is replaced by the empty subject
  // through LireMatierePref, without error. A teacher in memory can therefore be expected to have
  // a preferred subject.
  uint32_t IdentMatierePref = 0;
  uint32_t IdentAutorisation = 0;
  uint32_t IdentContraintes = 0;
  uint32_t IdentCoordonnees = 0;
  // The first field of the second list of the description below; the first list ends with
  // IdentCoordonnees. A field inserted at this point must go at the end of the first list or at
  // the start of the second, so that the joined lists still follow the struct.
  uint32_t IdentVoviVev = 0;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantTulvanex = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  uint32_t IdentAuthentifiantIManuel = 0;
  uint32_t IdentAuthentifiantImportENT = 0;
  UString NomJeuneFille;
  uint32_t IdentGrade = 0;
  uint32_t EchelonGrade = 0;
  uint32_t IdentModaliteAffectation = 0;
  uint32_t IdentModaliteService = 0;
  uint32_t IdentFonctionProf = 0;
  uint32_t IdentNatureSupport = 0;
  uint32_t IdentDisciplineRecrut = 0;
  uint8_t Support = 0;
  TDateTime DateGrade;
  TDateTime DateAffectation;
  TDateTime DateInspection;
  uint32_t NumeroGeneration = 0;
  UString NUMEN;
  UString ParametresInternet;
  bool ConsultationCDTAutorisee = false;
  UString CodeProfesseur;
  TDateTime DateDerniereTentativeAuthentification;
  // The empty braces give the table a defined initial content. Without them its elements could be
  // left undefined in a new record, and those bytes could then reach a file.
  TypeTableauTentativeConnexionCompte TentativeConnexionCompteAvecEchec{};
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
  uint32_t IdentFichierExternePhoto = 0;
  UString IDNathan;
};
TS_DECRIRE_RECORD_LONG(
    TypeNetProfesseur,
    (Ident, OrigineCreation, Nom, Prenom, AbreviationNom, Infos, NombreDOccurences, IdentCivilite,
     IdentDiscipline, NumeroIndividu, QuotiteAnnuelle, QuotiteService, QuotiteServiceRendu,
     MaxHeuresServices, IdentStatut, IdentSallePreferentielle, RemplacantPotentiel, NombreHeuresP1,
     DateNaissance, IdentVilleNaissance, Diplome, Commentaire, NumeroInsee, DateEntreeEchelon,
     NoteInspection, IdentInspecteur, IdentMatierePref, IdentAutorisation, IdentContraintes,
     IdentCoordonnees),
    (IdentVoviVev, IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantTulvanex,
     IdentAuthentifiantCAS, IdentAuthentifiantIManuel, IdentAuthentifiantImportENT, NomJeuneFille,
     IdentGrade, EchelonGrade, IdentModaliteAffectation, IdentModaliteService, IdentFonctionProf,
     IdentNatureSupport, IdentDisciplineRecrut, Support, DateGrade, DateAffectation, DateInspection,
     NumeroGeneration, NUMEN, ParametresInternet, ConsultationCDTAutorisee, CodeProfesseur,
     DateDerniereTentativeAuthentification, TentativeConnexionCompteAvecEchec,
     DestinataireInfosGenerales, DestinataireInfosParent, IdentFichierExternePhoto, IDNathan))

// Files from 23 below 24: without OrigineCreation.
struct TypeNetProfesseurAvant2400 {
  // Nom follows the Ident directly here. Read with the current layout, such a record would lose
  // the start of its name to OrigineCreation, and the fields after it would be out of step, which
  // is why the file's version has to choose the form before the first record is read.
  uint32_t Ident = 0;
  TS_CHAMPS_NET_PROFESSEUR_DEBUT
  uint32_t IdentSallePreferentielle = 0;
  bool RemplacantPotentiel = false;
  uint32_t NombreHeuresP1 = 0;
  TDateTime DateNaissance;
  uint32_t IdentVilleNaissance = 0;
  UString Diplome;
  UString Commentaire;
  UString NumeroInsee;
  TDateTime DateEntreeEchelon;
  double NoteInspection = 0;
  uint32_t IdentInspecteur = 0;
  uint32_t IdentMatierePref = 0;
  uint32_t IdentAutorisation = 0;
  uint32_t IdentContraintes = 0;
  uint32_t IdentCoordonnees = 0;
  // From here to the end the fields are those of TypeNetProfesseur, in the same order. They are
  // written out again so that a change to the current record leaves this one as the old files need
  // it.
  uint32_t IdentVoviVev = 0;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantTulvanex = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  uint32_t IdentAuthentifiantIManuel = 0;
  uint32_t IdentAuthentifiantImportENT = 0;
  UString NomJeuneFille;
  uint32_t IdentGrade = 0;
  uint32_t EchelonGrade = 0;
  uint32_t IdentModaliteAffectation = 0;
  uint32_t IdentModaliteService = 0;
  uint32_t IdentFonctionProf = 0;
  uint32_t IdentNatureSupport = 0;
  uint32_t IdentDisciplineRecrut = 0;
  uint8_t Support = 0;
  TDateTime DateGrade;
  TDateTime DateAffectation;
  TDateTime DateInspection;
  uint32_t NumeroGeneration = 0;
  UString NUMEN;
  UString ParametresInternet;
  bool ConsultationCDTAutorisee = false;
  UString CodeProfesseur;
  TDateTime DateDerniereTentativeAuthentification;
  TypeTableauTentativeConnexionCompte TentativeConnexionCompteAvecEchec{};
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
  uint32_t IdentFichierExternePhoto = 0;
  UString IDNathan;
};
TS_DECRIRE_RECORD_LONG(
    TypeNetProfesseurAvant2400,
    (Ident, Nom, Prenom, AbreviationNom, Infos, NombreDOccurences, IdentCivilite, IdentDiscipline,
     NumeroIndividu, QuotiteAnnuelle, QuotiteService, QuotiteServiceRendu, MaxHeuresServices,
     IdentStatut, IdentSallePreferentielle, RemplacantPotentiel, NombreHeuresP1, DateNaissance,
     IdentVilleNaissance, Diplome, Commentaire, NumeroInsee, DateEntreeEchelon, NoteInspection,
     IdentInspecteur, IdentMatierePref, IdentAutorisation, IdentContraintes, IdentCoordonnees),
    (IdentVoviVev, IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantTulvanex,
     IdentAuthentifiantCAS, IdentAuthentifiantIManuel, IdentAuthentifiantImportENT, NomJeuneFille,
     IdentGrade, EchelonGrade, IdentModaliteAffectation, IdentModaliteService, IdentFonctionProf,
     IdentNatureSupport, IdentDisciplineRecrut, Support, DateGrade, DateAffectation, DateInspection,
     NumeroGeneration, NUMEN, ParametresInternet, ConsultationCDTAutorisee, CodeProfesseur,
     DateDerniereTentativeAuthentification, TentativeConnexionCompteAvecEchec,
     DestinataireInfosGenerales, DestinataireInfosParent, IdentFichierExternePhoto, IDNathan))

// The fields after the logins of the files below 23.
#define TS_CHAMPS_NET_PROFESSEUR_FIN_AVANT23       \
  UString NomJeuneFille;                           \
  uint32_t IdentGrade = 0;                         \
  uint32_t EchelonGrade = 0;                       \
  uint32_t IdentModaliteAffectation = 0;           \
  uint32_t IdentModaliteService = 0;               \
  uint32_t IdentFonctionProf = 0;                  \
  uint32_t IdentNatureSupport = 0;                 \
  uint32_t IdentDisciplineRecrut = 0;              \
  uint8_t Support = 0;                             \
  TDateTime DateGrade;                             \
  TDateTime DateAffectation;                       \
  TDateTime DateInspection;                        \
  uint32_t NumeroGeneration = 0;                   \
  UString NUMEN;                                   \
  UString ParametresInternet;                      \
  bool ConsultationCDTAutorisee = false;           \
  UString CodeProfesseur;                          \
  TDateTime DateDerniereTentativeAuthentification; \
  TypeTableauTentativeConnexionCompte TentativeConnexionCompteAvecEchec{};

// Files from 22 below 23: also without IdentAuthentifiantIManuel,
// IdentAuthentifiantImportENT and IDNathan.
struct TypeNetProfesseurAvant23 {
  // Each older layout is told by its differences from the next newer one, and these add up. This
  // one lacks OrigineCreation, like the files below 24, and also the three fields that came with
  // 23.
  uint32_t Ident = 0;
  TS_CHAMPS_NET_PROFESSEUR_DEBUT
  uint32_t IdentSallePreferentielle = 0;
  bool RemplacantPotentiel = false;
  uint32_t NombreHeuresP1 = 0;
  TDateTime DateNaissance;
  uint32_t IdentVilleNaissance = 0;
  UString Diplome;
  UString Commentaire;
  UString NumeroInsee;
  TDateTime DateEntreeEchelon;
  double NoteInspection = 0;
  uint32_t IdentInspecteur = 0;
  uint32_t IdentMatierePref = 0;
  uint32_t IdentAutorisation = 0;
  uint32_t IdentContraintes = 0;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentVoviVev = 0;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantTulvanex = 0;
  // The last of the logins in this layout. NomJeuneFille, the first field of the macro that
  // follows, comes directly after it, where the newer layouts first store two more login Idents.
  uint32_t IdentAuthentifiantCAS = 0;
  TS_CHAMPS_NET_PROFESSEUR_FIN_AVANT23
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
  // The record ends here, without IDNathan. It also sets this layout apart from the two older
  // ones, which stop after DestinataireInfosParent and so cannot share these last lines through
  // the macro.
  uint32_t IdentFichierExternePhoto = 0;
};
TS_DECRIRE_RECORD_LONG(
    TypeNetProfesseurAvant23,
    (Ident, Nom, Prenom, AbreviationNom, Infos, NombreDOccurences, IdentCivilite, IdentDiscipline,
     NumeroIndividu, QuotiteAnnuelle, QuotiteService, QuotiteServiceRendu, MaxHeuresServices,
     IdentStatut, IdentSallePreferentielle, RemplacantPotentiel, NombreHeuresP1, DateNaissance,
     IdentVilleNaissance, Diplome, Commentaire, NumeroInsee, DateEntreeEchelon, NoteInspection,
     IdentInspecteur, IdentMatierePref, IdentAutorisation, IdentContraintes, IdentCoordonnees),
    (IdentVoviVev, IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantTulvanex,
     IdentAuthentifiantCAS, NomJeuneFille, IdentGrade, EchelonGrade, IdentModaliteAffectation,
     IdentModaliteService, IdentFonctionProf, IdentNatureSupport, IdentDisciplineRecrut, Support,
     DateGrade, DateAffectation, DateInspection, NumeroGeneration, NUMEN, ParametresInternet,
     ConsultationCDTAutorisee, CodeProfesseur, DateDerniereTentativeAuthentification,
     TentativeConnexionCompteAvecEchec, DestinataireInfosGenerales, DestinataireInfosParent,
     IdentFichierExternePhoto))

// Files from 21 below 22: also without IdentSallePreferentielle and
// IdentFichierExternePhoto; IdentEtablissementVS between Diplome and
// Commentaire.
struct TypeNetProfesseurAvant22 {
  // RemplacantPotentiel follows IdentStatut directly, as there is no preferred room yet. A teacher
  // read from this layout has no value to take for the room or the photo, so those keep what the
  // form gives by default.
  uint32_t Ident = 0;
  TS_CHAMPS_NET_PROFESSEUR_DEBUT
  bool RemplacantPotentiel = false;
  uint32_t NombreHeuresP1 = 0;
  TDateTime DateNaissance;
  uint32_t IdentVilleNaissance = 0;
  UString Diplome;
  // The teacher is not given this value directly: the form hands it to
  // TActionPLAConversionEtablissementVS, which makes the link once the teacher is in the table.
  // Layouts from 22 on do not hold the field, so the link is made just for files below 22.
  uint32_t IdentEtablissementVS = 0;
  UString Commentaire;
  UString NumeroInsee;
  TDateTime DateEntreeEchelon;
  double NoteInspection = 0;
  uint32_t IdentInspecteur = 0;
  uint32_t IdentMatierePref = 0;
  uint32_t IdentAutorisation = 0;
  uint32_t IdentContraintes = 0;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentVoviVev = 0;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantTulvanex = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  TS_CHAMPS_NET_PROFESSEUR_FIN_AVANT23
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
};
TS_DECRIRE_RECORD_LONG(
    TypeNetProfesseurAvant22,
    (Ident, Nom, Prenom, AbreviationNom, Infos, NombreDOccurences, IdentCivilite, IdentDiscipline,
     NumeroIndividu, QuotiteAnnuelle, QuotiteService, QuotiteServiceRendu, MaxHeuresServices,
     IdentStatut, RemplacantPotentiel, NombreHeuresP1, DateNaissance, IdentVilleNaissance, Diplome,
     IdentEtablissementVS, Commentaire, NumeroInsee, DateEntreeEchelon, NoteInspection,
     IdentInspecteur, IdentMatierePref, IdentAutorisation, IdentContraintes, IdentCoordonnees),
    (IdentVoviVev, IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantTulvanex,
     IdentAuthentifiantCAS, NomJeuneFille, IdentGrade, EchelonGrade, IdentModaliteAffectation,
     IdentModaliteService, IdentFonctionProf, IdentNatureSupport, IdentDisciplineRecrut, Support,
     DateGrade, DateAffectation, DateInspection, NumeroGeneration, NUMEN, ParametresInternet,
     ConsultationCDTAutorisee, CodeProfesseur, DateDerniereTentativeAuthentification,
     TentativeConnexionCompteAvecEchec, DestinataireInfosGenerales, DestinataireInfosParent))

// Files below 21: also without IdentVoviVev; the birth place as a text.
struct TypeNetProfesseurAvant21 {
  // The oldest teacher layout described here, used for any file below 21. It keeps
  // IdentEtablissementVS between Diplome and Commentaire, so it needs both post-read links, to the
  // establishment and to the discipline.
  uint32_t Ident = 0;
  TS_CHAMPS_NET_PROFESSEUR_DEBUT
  bool RemplacantPotentiel = false;
  uint32_t NombreHeuresP1 = 0;
  TDateTime DateNaissance;
  // A text where the later layouts store the Ident of a town. It has a variable length and no
  // Ident to resolve, so it cannot be treated as a reference: ReferencesProfesseur finds no
  // IdentVilleNaissance in this layout.
  UString LieuNaissance;
  UString Diplome;
  uint32_t IdentEtablissementVS = 0;
  UString Commentaire;
  UString NumeroInsee;
  TDateTime DateEntreeEchelon;
  double NoteInspection = 0;
  uint32_t IdentInspecteur = 0;
  uint32_t IdentMatierePref = 0;
  uint32_t IdentAutorisation = 0;
  uint32_t IdentContraintes = 0;
  uint32_t IdentCoordonnees = 0;
  // The logins follow IdentCoordonnees directly, since IdentVoviVev does not exist yet. Its
  // absence moves the break between the two lists of the description: the second begins here with
  // IdentAuthentifiant.
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantTulvanex = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  TS_CHAMPS_NET_PROFESSEUR_FIN_AVANT23
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
};
TS_DECRIRE_RECORD_LONG(
    TypeNetProfesseurAvant21,
    (Ident, Nom, Prenom, AbreviationNom, Infos, NombreDOccurences, IdentCivilite, IdentDiscipline,
     NumeroIndividu, QuotiteAnnuelle, QuotiteService, QuotiteServiceRendu, MaxHeuresServices,
     IdentStatut, RemplacantPotentiel, NombreHeuresP1, DateNaissance, LieuNaissance, Diplome,
     IdentEtablissementVS, Commentaire, NumeroInsee, DateEntreeEchelon, NoteInspection,
     IdentInspecteur, IdentMatierePref, IdentAutorisation, IdentContraintes, IdentCoordonnees),
    (IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantTulvanex, IdentAuthentifiantCAS,
     NomJeuneFille, IdentGrade, EchelonGrade, IdentModaliteAffectation, IdentModaliteService,
     IdentFonctionProf, IdentNatureSupport, IdentDisciplineRecrut, Support, DateGrade,
     DateAffectation, DateInspection, NumeroGeneration, NUMEN, ParametresInternet,
     ConsultationCDTAutorisee, CodeProfesseur, DateDerniereTentativeAuthentification,
     TentativeConnexionCompteAvecEchec, DestinataireInfosGenerales, DestinataireInfosParent))

#undef TS_CHAMPS_NET_PROFESSEUR_DEBUT
#undef TS_CHAMPS_NET_PROFESSEUR_FIN_AVANT23

struct TypeNetProfesseurGEP {
  uint32_t Ident = 0;
  UString NumeroIndividu;
  UString Nom;
  UString Prenom;
  UString Abreviation;
  // Stored on four bytes, unlike the kinds and origins, which take one. Narrowing it to a byte
  // would shift Traite and the fields after it.
  uint32_t Sexe = 0;
  bool Traite = false;
  uint32_t IdentEtablissement = 0;
  uint8_t TypeRessourceProf = 0;
  UString Fonction;
};
TS_DECRIRE_RECORD(TypeNetProfesseurGEP, (Ident, NumeroIndividu, Nom, Prenom, Abreviation, Sexe,
                                         Traite, IdentEtablissement, TypeRessourceProf, Fonction))

struct TypeNetProfesseurGEPAvant2400 {
  uint32_t Ident = 0;
  UString NumeroIndividu;
  // The one field that the current layout no longer has. Here the older record is the longer one,
  // the reverse of the teachers and subjects, where 24 added a field. The form adds no hook or
  // post-read action for this value.
  uint32_t IdentDiscipline = 0;
  UString Nom;
  UString Prenom;
  UString Abreviation;
  uint32_t Sexe = 0;
  bool Traite = false;
  uint32_t IdentEtablissement = 0;
  uint8_t TypeRessourceProf = 0;
  UString Fonction;
};
TS_DECRIRE_RECORD(TypeNetProfesseurGEPAvant2400,
                  (Ident, NumeroIndividu, IdentDiscipline, Nom, Prenom, Abreviation, Sexe, Traite,
                   IdentEtablissement, TypeRessourceProf, Fonction))

struct TypeNetProfesseurPrevisionnel {
  uint32_t Ident = 0;
  // Five Idents open the record: its own, then four that name records of other tables. All have
  // the type uint32_t, so an exchange between the wished and the proposed teacher would compile
  // and read without any error.
  uint32_t IdentAlignementMatiere = 0;
  uint32_t IdentProfSouhaite = 0;
  uint32_t IdentProfPropose = 0;
  uint32_t IdentDiscipline = 0;
  bool ProfDeLaDiscipline = false;
  TypeDuree Duree;
  uint8_t EtatService = 0;
  uint8_t CauseEchec = 0;
  bool EstRattache = false;
  bool Desactive = false;
};
TS_DECRIRE_RECORD(TypeNetProfesseurPrevisionnel,
                  (Ident, IdentAlignementMatiere, IdentProfSouhaite, IdentProfPropose,
                   IdentDiscipline, ProfDeLaDiscipline, Duree, EtatService, CauseEchec, EstRattache,
                   Desactive))

// 52 dates: 416 bytes.
struct TypeNetPublication {
  uint32_t Ident = 0;
  uint8_t GenreRessourceEx = 0;
  uint32_t IdentRessource = 0;
  uint8_t GenrePublication = 0;
  // One date for each of the 52 weeks, 8 bytes each, which gives the 416 bytes. The table is
  // stored in place in the record, so its number of entries is part of the file format and cannot
  // change without a new layout. The braces give all the dates a defined value in a new record.
  TypeDatesPublicationParSemaine DatesPublication{};
  uint32_t IdentCalendrier = 0;
};
TS_DECRIRE_RECORD(TypeNetPublication, (Ident, GenreRessourceEx, IdentRessource, GenrePublication,
                                       DatesPublication, IdentCalendrier))

// --- Stored forms.

// The holidays: the end of their read invalidates the cached weeks without
// working day of the year.
class TNetJourFerie : public TNetXiScoType<TypeJourFerie, TypeNetJourFerie> {
 public:
  TS_CLASSE(TNetJourFerie, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // The work is done once for the table, not for each record: weeks worked out before or during
  // the read could rest on an incomplete set of holidays. Without this step the year could go on
  // answering from the holidays it had before the file was read.
  void ConvertirPostTable(IPtr<IErreur>& AErreur) override;
};

// The record has no Ident of another table and no computed value, so the generic conversion does
// all the work. OrigineCreation matters later: it is what the creator of the initial labels looks
// for first.
class TNetLibelleCours : public TNetXiScoType<TypeLibelleCours, TypeNetLibelleCours> {
 public:
  TS_CLASSE(TNetLibelleCours, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// StrHoraire is computed from Horaire, never stored.
class TNetLibelleHoraire : public TNetXiScoType<TypeLibelleHoraire, TypeNetLibelleHoraire> {
 public:
  TS_CLASSE(TNetLibelleHoraire, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Runs after the generic conversion and fills the text from the stored time with the rule of
  // StrHoraireStocke. The rounding matters: one third of a day has no exact binary value, and the
  // nearest one lies just under 08:00, so plain truncation could show 07h59. The error and the
  // last argument are left unnamed because they are not needed.
  void ApresConversionDepuisNet(const TypeNetLibelleHoraire& s, TypeLibelleHoraire& m,
                                IPtr<IErreur>&, int32_t) override;
};

class TNetMatiere : public TNetXiScoType<TypeMatiere, TypeNetMatiere> {
 public:
  TS_CLASSE(TNetMatiere, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Needed for IdentMetaMatiere and IdentDiscipline, which name records of other tables. An Ident
  // that is not declared here or treated in a hook would remain a bare number.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// Files below 24: the origin follows from the label and code; a subject
// without meta-subject gets the not-designated one.
class TNetMatiereAvant2400 : public TNetXiScoTypeAncien<TypeMatiere, TypeNetMatiereAvant2400> {
 public:
  TS_CLASSE(TNetMatiereAvant2400, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
  // The country of the texts compared (the program's by default).
  TypePaysDistribution Pays = GetPaysDistribution();

 protected:
  // The older layout holds the same two Idents as the current one, but it is another record type,
  // so it has to declare its references itself. A reference added to TNetMatiere is not taken over
  // here.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // Works out the origin with OrigineMatiereAvant24 from the label, the code and what the table
  // already holds, so the order of the records counts. If two subjects bear the room-reservation
  // text, the first gets the predefined origin and the second, finding it taken, does not. A
  // subject with an empty label but a code such as "X" is not the empty subject, as both must be
  // empty.
  void ApresConversionDepuisNet(const TypeNetMatiereAvant2400& s, TypeMatiere& m, IPtr<IErreur>& e,
                                int32_t) override;
};

class TNetMatiereGEP : public TNetXiScoType<TypeMatiereGEP, TypeNetMatiereGEP> {
 public:
  TS_CLASSE(TNetMatiereGEP, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Concerns IdentEtablissement, the one Ident of another table in this record.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

class TNetMEF : public TNetXiScoType<TypeMEF, TypeNetMEF> {
 public:
  TS_CLASSE(TNetMEF, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Concerns IdentNiveau and IdentMEFGEP. The tables they name have to be known to the base for
  // the Idents to lead to records.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

class TNetMEFGEP : public TNetXiScoType<TypeMEFGEP, TypeNetMEFGEP> {
 public:
  TS_CLASSE(TNetMEFGEP, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Concerns IdentMEFStat4, which leads to the smaller records read by TNetMEFStat4GEP.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

class TNetMEFStat4GEP : public TNetXiScoType<TypeMEFStat4GEP, TypeNetMEFStat4GEP> {
 public:
  TS_CLASSE(TNetMEFStat4GEP, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// The course is optional on reading, required on writing.
class TNetMemoCours : public TNetXiScoType<TypeMemoCours, TypeNetMemoCours> {
 public:
  TS_CLASSE(TNetMemoCours, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Looks for the course after the other fields are in place and accepts that there is none. A
  // memo read this way may therefore lack a course, and code that uses it has to allow for that.
  void ApresConversionDepuisNet(const TypeNetMemoCours& s, TypeMemoCours& m, IPtr<IErreur>& e,
                                int32_t) override;
  // Here the course is required, so a memo that was read without one cannot simply be written
  // back: it has to receive a course or be removed first.
  void ApresConversionVersNet(const TypeMemoCours& m, TypeNetMemoCours& s, IPtr<IErreur>& e,
                              uint32_t, int32_t) override;
};

class TNetPreselectionSemaine
    : public TNetXiScoType<TypePreselectionSemaine, TypeNetPreselectionSemaine> {
 public:
  // A period is described entirely by its label and its Domaine, which the generic conversion
  // handles in both directions. It names no record of another table.
  TS_CLASSE(TNetPreselectionSemaine, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// The holder is found by its Ident in the table of its kind, without the
// reference translation: an unknown holder reads as none, without error.
class TNetPrecisionDroit : public TNetXiScoType<TypePrecisionDroit, TypeNetPrecisionDroit> {
 public:
  TS_CLASSE(TNetPrecisionDroit, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // The table of the holders of AGenre; none outside the enumeration.
  TXiClientServeur_* TablePour(int64_t AGenre) const;

 protected:
  // The kind is a byte from the file and may have a value that the enumeration lacks. TablePour
  // takes an int64_t, so it accepts any such value and answers none, and its result must be tested
  // before it is searched. As an unknown holder raises no error, the right stays in the table with
  // no holder.
  void ApresConversionDepuisNet(const TypeNetPrecisionDroit& s, TypePrecisionDroit& m,
                                IPtr<IErreur>& e, int32_t) override;
  // Does the reverse work: it puts the kind and the Ident of each side into the nested records.
  // Both parts of a pair must come from the same resource, or the next read looks for the Ident in
  // the wrong table.
  void ApresConversionVersNet(const TypePrecisionDroit& m, TypeNetPrecisionDroit& s,
                              IPtr<IErreur>& e, uint32_t, int32_t) override;
};

class TNetPrefsOptim : public TNetXiScoType<TypePrefsOptim, TypeNetPrefsOptim> {
 public:
  TS_CLASSE(TNetPrefsOptim, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Finds the resource from GenreRessource and IdentRessource together. This cannot be a declared
  // reference, which has one fixed table, whereas here the table changes from record to record.
  void ApresConversionDepuisNet(const TypeNetPrefsOptim& s, TypePrefsOptim& m, IPtr<IErreur>& e,
                                int32_t) override;
  // Writes the kind and the Ident of the resource as a pair. Any kind accepted here must also be
  // understood by the reading hook, or the file cannot be read back as it was written.
  void ApresConversionVersNet(const TypePrefsOptim& m, TypeNetPrefsOptim& s, IPtr<IErreur>& e,
                              uint32_t, int32_t) override;
};

class TNetPrioriteRessourceGroupeDeSalles
    : public TNetXiScoType<TypePrioriteRessourceGroupeDeSalles,
                           TypeNetPrioriteRessourceGroupeDeSalles> {
 public:
  TS_CLASSE(TNetPrioriteRessourceGroupeDeSalles, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Just the room group can be declared, because its table is the same for all the records. The
  // resource is left to the two hooks below, as its table depends on GenreRessource.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // Resolves the resource from its kind and Ident. The hook is called with the complete record, so
  // it does not matter that the kind is stored after the Ident.
  void ApresConversionDepuisNet(const TypeNetPrioriteRessourceGroupeDeSalles& s,
                                TypePrioriteRessourceGroupeDeSalles& m, IPtr<IErreur>& e,
                                int32_t) override;
  // Gives the stored record the Ident and the kind of the resource; the room group goes through
  // its declared reference. A change of rule for the resource has to be made in this hook and in
  // the reading one together.
  void ApresConversionVersNet(const TypePrioriteRessourceGroupeDeSalles& m,
                              TypeNetPrioriteRessourceGroupeDeSalles& s, IPtr<IErreur>& e, uint32_t,
                              int32_t) override;
};

class TNetProfesseurGEP : public TNetXiScoType<TypeProfesseurGEP, TypeNetProfesseurGEP> {
 public:
  TS_CLASSE(TNetProfesseurGEP, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Concerns IdentEtablissement. The older form below declares its own references, since its
  // record is another type.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

class TNetProfesseurGEPAvant2400
    : public TNetXiScoTypeAncien<TypeProfesseurGEP, TypeNetProfesseurGEPAvant2400> {
 public:
  TS_CLASSE(TNetProfesseurGEPAvant2400, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  // The conversion itself stays generic, so whatever is to happen with an Ident of the older
  // record has to be said here. The class has no hook in which a later step could make up for it.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

class TNetProfesseurPrevisionnel
    : public TNetXiScoType<TypeProfesseurPrevisionnel, TypeNetProfesseurPrevisionnel> {
 public:
  TS_CLASSE(TNetProfesseurPrevisionnel, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Four Idents are concerned: the subject alignment, the wished teacher, the proposed teacher and
  // the discipline. The last one belongs to the forecast itself and is distinct from the
  // discipline in the teacher's own record.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// The resource by its kind: none and "Ressource inexistante" for a kind
// above PartitionEx.
class TNetPublication : public TNetXiScoType<TypePublication, TypeNetPublication> {
 public:
  TS_CLASSE(TNetPublication, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // The check of the kind comes first, since a value above PartitionEx has no table in which
  // IdentRessource could be looked up. The class overrides no DeclarerReferences, so the Idents
  // that need more than the generic conversion are treated in the hooks.
  void ApresConversionDepuisNet(const TypeNetPublication& s, TypePublication& m, IPtr<IErreur>& e,
                                int32_t) override;
  // Stores the kind and the Ident of the resource as one pair. The kind must not exceed
  // PartitionEx, or the next read reports the resource as missing.
  void ApresConversionVersNet(const TypePublication& m, TypeNetPublication& s, IPtr<IErreur>& e,
                              uint32_t, int32_t) override;
};

// --- Teachers.

// Post-read action of the teachers of files below 22: links the new teacher
// to the school-life establishment its file named.
class TActionPLAConversionEtablissementVS : public TActionPostLectureArticleSco {
 public:
  using TActionPostLectureArticleSco::TActionPostLectureArticleSco;
  void Init() override;
  // To be called before Executer, which receives just the number of the teacher and the error and
  // has to find the establishment in the field. One action serves all the records of the form, so
  // the value must be set again for each of them, or a teacher could be linked to the
  // establishment of the one before.
  void SetInfos(uint32_t AIdentEtablissementVS);
  // ANumero is the teacher's number in the table, which exists only once the record has been
  // added. This is why the link is made by an action after the read and not in the conversion
  // hook, where the teacher has no number yet.
  void Executer(uint32_t ANumero, IPtr<IErreur>& AErreur) override;
  uint32_t IdentEtablissementVS() const { return FIdentEtablissementVS; }

 private:
  // Zero from construction, so an action that has not received SetInfos names no establishment.
  uint32_t FIdentEtablissementVS = 0;
};

// Post-read action of the teachers of files below 24: links the new teacher
// to the discipline its file named, with its stored service quota.
class TActionPLACreationRelationProfesseurDiscipline : public TActionPostLectureArticleSco {
 public:
  using TActionPostLectureArticleSco::TActionPostLectureArticleSco;
  void Init() override;
  // Takes the discipline and the quota together because the link needs both. As with the
  // establishment, they have to be given for each teacher before Executer runs, and they replace
  // those of the teacher before.
  void SetInfos(uint32_t AIdentDiscipline, TypeDuree AApport);
  // Makes in the relation what the older files kept as a plain field of the teacher. The current
  // form ignores IdentDiscipline, so for an older file this action is what keeps the teacher's
  // discipline from being lost.
  void Executer(uint32_t ANumero, IPtr<IErreur>& AErreur) override;
  TypeDuree ApportParDefaut() const { return FApportParDefaut; }

 private:
  uint32_t FIdentDiscipline = 0;
  TypeDuree FApportParDefaut;
};

// The references of a teacher's record of type ANet (the fields it holds).
void ReferencesProfesseur(const TInfoType* ANet, std::vector<TReferenceStockee>& r);
// The preferred subject: required, a zero or unknown Ident reads as the
// empty subject without error; written as required.
void LireMatierePref(TNetXiSco& AForme, uint32_t AIdent, TypeProfesseur& m, IPtr<IErreur>& e);

// Reads and writes the teachers of the current layout. The older forms read other records but fill
// the same TypeProfesseur, so a field added to that type needs a sensible default in them too.
class TNetProfesseur : public TNetXiScoType<TypeProfesseur, TypeNetProfesseur> {
 public:
  TS_CLASSE(TNetProfesseur, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // Completes what the generic conversion cannot do alone, such as the preferred subject, which
  // LireMatierePref replaces by the empty one when it is zero or unknown. For a stored 0 the
  // teacher therefore gets the empty subject and the read goes on.
  void ApresConversionDepuisNet(const TypeNetProfesseur& s, TypeProfesseur& m, IPtr<IErreur>& e,
                                int32_t) override;
  // The preferred subject is written as required, and IdentDiscipline is written as 0 to keep its
  // place in the layout. Leaving that field out would shift NumeroIndividu and the fields after it
  // for every reader of the file.
  void ApresConversionVersNet(const TypeProfesseur& m, TypeNetProfesseur& s, IPtr<IErreur>& e,
                              uint32_t, int32_t) override;
};

// The older teachers' forms: the origin is computed from the name, the
// discipline (and below 22 the school-life establishment) handed to the
// post-read actions, which CreerActions adds.
class TNetProfesseurAncien_ {
 public:
  // Virtual, because the concrete forms are handled through this base, which does not depend on
  // the record type. It frees nothing itself: the two actions are added to the form, and the
  // pointers kept here just give access to them.
  virtual ~TNetProfesseurAncien_() = default;
  // Adds the form's post-read actions to AForme (itself), bound to ABase.
  virtual void CreerActions(TNetXi& AForme, TBaseXi* ABase) = 0;
  // Null until CreerActions has run, and possibly afterwards for a layout that stores no
  // establishment, as those from 22 on. The caller has to test it.
  TActionPLAConversionEtablissementVS* ActionEtablissementVS() const { return FActionVS; }
  TActionPLACreationRelationProfesseurDiscipline* ActionDiscipline() const {
    return FActionDiscipline;
  }
  // Taken when the form is built and used to compare the names with the texts of that country. To
  // read a file from another country, set it before the read begins: teachers already converted
  // keep the origin they were given.
  TypePaysDistribution Pays = GetPaysDistribution();

 protected:
  // These pointers do not own the actions and must not be deleted here. They are valid for as long
  // as the form keeps the actions that CreerActions added to it.
  TActionPLAConversionEtablissementVS* FActionVS = nullptr;
  TActionPLACreationRelationProfesseurDiscipline* FActionDiscipline = nullptr;
};

// One body for the four older layouts, which differ just by TNet. The first base does the reading;
// the second lets code that does not know TNet reach CreerActions and the actions. As the second
// base is not a form, CreerActions receives the form as an argument, although both are the same
// object.
template <class TNet>
class TNetProfesseurAncien : public TNetXiScoTypeAncien<TypeProfesseur, TNet>,
                             public TNetProfesseurAncien_ {
 public:
  using TFormeStockeeAncienne<TypeProfesseur, TNet, TNetXiSco>::TFormeStockeeAncienne;
  // To be called before the records are read, since the conversion hook hands its values to the
  // actions and their pointers are null until then.
  void CreerActions(TNetXi& AForme, TBaseXi* ABase) override;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    // The record type is passed as data, so a single function serves all the layouts and declares
    // just the fields that each one holds. For TypeNetProfesseurAvant21, for instance, there is no
    // IdentVoviVev to declare, and no test on the version is needed.
    ReferencesProfesseur(InfoType<TNet>(), r);
  }
  // Computes the origin from the stored name and Pays, then hands the discipline, its quota and,
  // where the layout has one, the establishment to the actions. A field that exists in just some
  // layouts has to be reached in a way that still compiles for the others, as this body is built
  // for all four.
  void ApresConversionDepuisNet(const TNet& s, TypeProfesseur& m, IPtr<IErreur>& e,
                                int32_t) override;
};

// These lines stop each source file from building its own copy; the copies come from one place
// that instantiates them explicitly. CreerActions and ApresConversionDepuisNet have no body in
// this header, so another layout needs a line here and its instantiation there, or the link fails.
extern template class TNetProfesseurAncien<TypeNetProfesseurAvant2400>;
extern template class TNetProfesseurAncien<TypeNetProfesseurAvant23>;
extern template class TNetProfesseurAncien<TypeNetProfesseurAvant22>;
extern template class TNetProfesseurAncien<TypeNetProfesseurAvant21>;

// Adds just a class identity and the inherited constructors; the behaviour is that of the
// template. The identity has to be a real class, because TS_CLASSE names one and the template
// stands for four.
class TNetProfesseurAvant2400 : public TNetProfesseurAncien<TypeNetProfesseurAvant2400> {
 public:
  TS_CLASSE(TNetProfesseurAvant2400, TNetXiSco)
  using TNetProfesseurAncien<TypeNetProfesseurAvant2400>::TNetProfesseurAncien;
};
class TNetProfesseurAvant23 : public TNetProfesseurAncien<TypeNetProfesseurAvant23> {
 public:
  TS_CLASSE(TNetProfesseurAvant23, TNetXiSco)
  using TNetProfesseurAncien<TypeNetProfesseurAvant23>::TNetProfesseurAncien;
};
// With TNetProfesseurAvant21, one of the two forms whose record holds IdentEtablissementVS, so the
// establishment action has something to do here.
class TNetProfesseurAvant22 : public TNetProfesseurAncien<TypeNetProfesseurAvant22> {
 public:
  TS_CLASSE(TNetProfesseurAvant22, TNetXiSco)
  using TNetProfesseurAncien<TypeNetProfesseurAvant22>::TNetProfesseurAncien;
};
class TNetProfesseurAvant21 : public TNetProfesseurAncien<TypeNetProfesseurAvant21> {
 public:
  TS_CLASSE(TNetProfesseurAvant21, TNetXiSco)
  using TNetProfesseurAncien<TypeNetProfesseurAvant21>::TNetProfesseurAncien;
};

// --- Creators of initial records.

// The three predefined course labels, by origin, then by label (a user's
// label is claimed only when creation is allowed).
class TGestionnaireArticlesInitiauxLibelleCours : public TGestionnaireArticlesInitiauxNebrix {
 public:
  TS_CLASSE(TGestionnaireArticlesInitiauxLibelleCours, TGestionnaireArticlesInitiauxNebrix)
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // Looks by origin first, so a predefined label that the user has renamed is still found and not
  // made twice. The search by label comes next: a user's label with the same text is left alone
  // when ARechercheSeule is true, and otherwise becomes the predefined one instead of getting a
  // double.
  void CreerArticlesInitiaux(bool ARechercheSeule) override;
};

// The default hour labels from 08:00 when the table is empty, also in a
// look-up only.
class TGestionnaireArticlesInitiauxLibelleHoraire : public TGestionnaireArticlesInitiauxNebrix {
 public:
  TS_CLASSE(TGestionnaireArticlesInitiauxLibelleHoraire, TGestionnaireArticlesInitiauxNebrix)
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // ARechercheSeule does not prevent the creation here, unlike for the course labels, so an early
  // return on it would leave an empty table without hours. A table with even one label is left as
  // it is.
  void CreerArticlesInitiaux(bool ARechercheSeule) override;
};

// The empty subject, before the other tables' initial records.
class TGestionnaireArticlesInitiauxMatiere : public TGestionnaireArticlesInitiauxNebrix {
 public:
  TS_CLASSE(TGestionnaireArticlesInitiauxMatiere, TGestionnaireArticlesInitiauxNebrix)
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // Done in the preparation and not in the creation, because other records depend on it: a
  // teacher's preferred subject is required and falls back to the empty subject, which must exist
  // by then.
  void PreparerArticlesInitiaux(bool ARechercheSeule) override;
};

// The empty teacher (before the other tables' initial records; it takes the
// users base's reserved user's enciphered password) and the not-yet-
// designated teacher.
class TGestionnaireArticlesInitiauxProfesseur : public TGestionnaireArticlesInitiauxNebrix {
 public:
  TS_CLASSE(TGestionnaireArticlesInitiauxProfesseur, TGestionnaireArticlesInitiauxNebrix)
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // Handles the empty teacher, early enough for the initial records of other tables to refer to
  // it. Its password comes from the users base, so that base has to be reachable at this point.
  void PreparerArticlesInitiaux(bool ARechercheSeule) override;
  // Handles the not-yet-designated teacher, on which the preparation of other tables does not
  // rely. Both methods go through TrouverOuCreerProfesseurReserve, with another origin and name;
  // when ARechercheSeule is true, the result may be 0 and must not be taken for a record number.
  void CreerArticlesInitiaux(bool ARechercheSeule) override;
  // The reserved teacher of origin AOrigine named ANom (empty first name);
  // 0 when none was found nor made.
  uint32_t TrouverOuCreerProfesseurReserve(TypeOrigineCreationProfesseur AOrigine,
                                           const UString& ANom, int32_t ANombreDOccurences,
                                           bool AAvecMotDePasse, bool ARechercheSeule);
};

// --- Declarations.

const TDeclarationTableStockee& DeclarationJourFerie();
// Like its neighbours, returns a constant reference, so callers share one declaration and cannot
// alter it. Keep it as a reference and not as a copy.
const TDeclarationTableStockee& DeclarationLibelleCours();
const TDeclarationTableStockee& DeclarationLibelleHoraire();
// Subjects have two stored layouts: TNetMatiereAvant2400 for files below 24 and TNetMatiere from
// 24 on.
const TDeclarationTableStockee& DeclarationMatiere();
const TDeclarationTableStockee& DeclarationMatiereGEP();
const TDeclarationTableStockee& DeclarationMEF();
const TDeclarationTableStockee& DeclarationMEFGEP();
const TDeclarationTableStockee& DeclarationMEFStat4GEP();
const TDeclarationTableStockee& DeclarationMemoCours();
const TDeclarationTableStockee& DeclarationPreselectionSemaine();
const TDeclarationTableStockee& DeclarationPrecisionDroit();
const TDeclarationTableStockee& DeclarationPrefsOptim();
const TDeclarationTableStockee& DeclarationPrioriteRessourceGroupeDeSalles();
// Teachers have five layouts, chosen by the version of the file: below 21 TNetProfesseurAvant21,
// 21 TNetProfesseurAvant22, 22 TNetProfesseurAvant23, 23 TNetProfesseurAvant2400, and from 24 on
// TNetProfesseur. The number in an older name is thus the first version that the form no longer
// reads: a file of version 22 goes to the form named 23.
const TDeclarationTableStockee& DeclarationProfesseur();
// Two layouts, parted at 24 like those of the subjects. The older one is the form with the
// additional IdentDiscipline.
const TDeclarationTableStockee& DeclarationProfesseurGEP();
const TDeclarationTableStockee& DeclarationProfesseurPrevisionnel();
const TDeclarationTableStockee& DeclarationPublication();

// The stored tables of this group, appended to AListe.
// Holidays, labels, subjects, MEF, teachers, rights precisions, publication.
void AjouterDeclarationsMatieresProfesseurs(TListeDeclarationsTables& AListe);

}  // namespace tessaron
