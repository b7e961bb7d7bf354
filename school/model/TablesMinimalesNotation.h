// The grading, competence, report and class-council tables that the school
// base holds before their own units exist: each its least table, declared in
// the order of the base. A table holds the fields that the base's other
// units read, and the references through which the base's purge keeps the
// lesson contents and homework that a row names.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Guid.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/InfoTypeLong.h"
#include "foundation/systeme/TypeXMLCompresse.h"
#include "school/model/TableSco.h"
#include "school/model/TableSco_LibelleHoraire.h"
#include "school/model/TableSco_MaquetteReleve.h"
#include "school/model/Type_Cours.h"
#include "school/model/Type_GenreClasseHistorique.h"
#include "school/model/Type_GenreConvocationConseil.h"
#include "school/model/Type_GenreEleveHistorique.h"
#include "school/model/Type_GenreEnseignement.h"
#include "school/model/Type_GenreEvaluation.h"
#include "school/model/Type_GenreIndividuAuteur.h"
#include "school/model/Type_GenreProfesseurHistorique.h"
#include "school/model/Type_GenreProprietaireIManuel.h"
#include "school/model/Type_GenreProprietaireQuestionnaire.h"
#include "school/model/Type_GenreRepondantQuestionnaire.h"
#include "school/model/Type_ParticipantConseil.h"
#include "valeurs/Domaine.h"
#include "valeurs/Duree.h"
#include "valeurs/EnumeresModele.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

// Declares row structs for grading, competences, reports and class councils, with the table
// classes that hold them. The usual table is a struct with an Ident, a macro listing its fields,
// and a class over TXiSco of that struct. Rows name each other by uint32_t numbers starting at 0,
// not by pointers. Some tables add to this: they protect default articles, keep an index for a
// lookup, or take other tables in their constructor and declare references. Tables received that
// way are stored as raw pointers and not freed here, so they must stay alive while they may be
// used.
class TParametresAnnee;
// Forward declarations are enough for these two types because TXiSessionConseil only stores and
// returns pointers to them. Code that reads through those pointers has to include the full
// definitions.
class TParametresGrille;

// The kind of a workbook element: the table of its number (the base's genre
// map gives TXiContenuDeCours and TXiTravailAFaire).
enum TypeGenreElementCDT : uint8_t { tGECDT_ContenuDeCours, tGECDT_TravailAFaire };
// tGECDT_ContenuDeCours is 0 and is the starting kind of the three relation rows that carry this
// enum. An element number means nothing without its kind: 12 is lesson content 12 under the first
// constant and homework 12 under the second, so the two fields have to be set together.
TS_DECRIRE_ENUM(TypeGenreElementCDT, tGECDT_ContenuDeCours, tGECDT_TravailAFaire)

// A table that keeps the articles its initial-record creator found or made
// as default articles (sorted, each once): they may be neither modified nor
// deleted.
template <class T>
class TXiScoDefauts : public TXiSco<T> {
 public:
  using TXiSco<T>::TXiSco;
  // Returned by reference, so the caller sees later changes. Iterators taken from it may not
  // survive a call to AjouterDefaut or ViderDefauts.
  const std::vector<uint32_t>& Defauts() const { return FDefauts; }
  // Empties only the list. The articles stay in the table but lose the protection that
  // PeutModifier and PeutSupprimer draw from it.
  void ViderDefauts() { FDefauts.clear(); }
  // A number that is no article of the table is not added.
  void AjouterDefaut(uint32_t ANumero) {
    // Zero is refused before the table is asked. The this-> is needed because the base depends on
    // T, and the compiler would not look there for a bare ArticleExiste.
    if (ANumero == 0 || !this->ArticleExiste(ANumero)) return;
    // lower_bound gives the first number not less than ANumero, which is both the place to insert
    // and the place where a duplicate would be. With {3, 8}, adding 5 lands on 8 and gives {3, 5,
    // 8}; adding 8 also lands on 8 and changes nothing.
    auto i = std::lower_bound(FDefauts.begin(), FDefauts.end(), ANumero);
    // The end test has to come first, since the iterator may not be read there: adding 9 to {3, 8}
    // reaches the end and appends.
    if (i == FDefauts.end() || *i != ANumero) FDefauts.insert(i, ANumero);
  }
  // The binary search relies on the ascending order that AjouterDefaut keeps. Zero gives false,
  // because it is never added.
  bool EstDefaut(uint32_t ANumero) const {
    return std::binary_search(FDefauts.begin(), FDefauts.end(), ANumero);
  }
  // A default article is refused without asking the base. For any other number the base's rule
  // decides, so this override can only narrow what TXiSco allows, not widen it.
  bool PeutModifier(uint32_t ANumero) override {
    return !EstDefaut(ANumero) && TXiSco<T>::PeutModifier(ANumero);
  }
  // Deletion follows the same rule as modification, so a default article stays locked for both
  // until ViderDefauts drops it from the list.
  bool PeutSupprimer(uint32_t ANumero) override {
    return !EstDefaut(ANumero) && TXiSco<T>::PeutSupprimer(ANumero);
  }

 private:
  // Ascending and without duplicates; EstDefaut depends on both the order and the private access
  // that protects it. No method takes out a single number: existence is checked when a number is
  // added, and the number then stays until ViderDefauts.
  std::vector<uint32_t> FDefauts;
};

// The constants take the values 0 to 6 in the order written. Unlike the other origin enums here,
// this one has no constant for a user's own row; 0 is the opinion that has not been filled in.
enum TypeOrigineCreationAvisChefDEtablissement : uint8_t {
  OCACDE_NonRempli,
  OCACDE_TresFavorable,
  OCACDE_Favorable,
  OCACDE_AssezFavorable,
  OCACDE_DoitFaireSesPreuves,
  OCACDE_CasSoumisAuJury,
  OCACDE_Defavorable
};
// The constants are repeated by hand, in the enum's order. One added to the enum has to be added
// here too, or the description will not include it.
TS_DECRIRE_ENUM(TypeOrigineCreationAvisChefDEtablissement, OCACDE_NonRempli, OCACDE_TresFavorable,
                OCACDE_Favorable, OCACDE_AssezFavorable, OCACDE_DoitFaireSesPreuves,
                OCACDE_CasSoumisAuJury, OCACDE_Defavorable)

enum TypeVecteurBaseProfesseur : uint8_t { VBP_Aucun, VBP_Email, VBP_Disquette };
// VBP_Aucun is 0, which is what a TypeBasesProfesseurs row carries until its Vecteur is set.
TS_DECRIRE_ENUM(TypeVecteurBaseProfesseur, VBP_Aucun, VBP_Email, VBP_Disquette)

enum TypeOrigineCreationBulletin : uint8_t { OCB_Utilisateur, OCB_Pre_Standard };
// OCB_Utilisateur is 0 and OCB_Pre_Standard is 1, so a layout row left as constructed counts as a
// user's layout, not as the predefined one.
TS_DECRIRE_ENUM(TypeOrigineCreationBulletin, OCB_Utilisateur, OCB_Pre_Standard)
enum class TypeModeCalculEvolution : uint8_t { ASaisir, ComparaisonEleve, ComparaisonClasse };
// Scoped, so its constants are written with the enum's name and do not convert to integers by
// themselves, unlike those of TypeOrigineCreationBulletin.
TS_DECRIRE_ENUM(TypeModeCalculEvolution, ASaisir, ComparaisonEleve, ComparaisonClasse)
// The blocks of a report card's foot, which index its aesthetic settings.
enum TypeBlocsPiedDeBulletin : uint8_t {
  // The values run from 0 to 8 and serve as positions in the nine-element
  // TypeParamEsthetiqueBulletin: BPB_Signataire is 7, so its settings are element 7. A block added
  // at the end needs a longer array, and one inserted in the middle shifts the settings of those
  // after it.
  BPB_VieScolaire,
  BPB_Orientation,
  BPB_Certificat,
  BPB_Competence,
  BPB_AppreciationCDC,
  BPB_Commentaire,
  BPB_Stages,
  BPB_Signataire,
  BPB_BulletinDeClasse
};
TS_DECRIRE_ENUM(TypeBlocsPiedDeBulletin, BPB_VieScolaire, BPB_Orientation, BPB_Certificat,
                BPB_Competence, BPB_AppreciationCDC, BPB_Commentaire, BPB_Stages, BPB_Signataire,
                BPB_BulletinDeClasse)

enum TypeOrigineCreationCategorieCahierDeTexte : uint8_t {
  // The user's origin is 0 and the predefined categories take 1 to 6, so one comparison with
  // OCCCDT_Utilisateur separates the two groups.
  OCCCDT_Utilisateur,
  OCCCDT_Pre_Cours,
  OCCCDT_Pre_Correction,
  OCCCDT_Pre_Devoir,
  OCCCDT_Pre_Interro,
  OCCCDT_Pre_TD,
  OCCCDT_Pre_TP
};
TS_DECRIRE_ENUM(TypeOrigineCreationCategorieCahierDeTexte, OCCCDT_Utilisateur, OCCCDT_Pre_Cours,
                OCCCDT_Pre_Correction, OCCCDT_Pre_Devoir, OCCCDT_Pre_Interro, OCCCDT_Pre_TD,
                OCCCDT_Pre_TP)

enum TypePrioriteCoursGenant : uint8_t { pcgObligatoire, pcgNonObligatoire, pcgAnnule };
// pcgObligatoire is 0 and also the default in TypeCoursGenantSession, so a row whose Priorite is
// not set is marked obligatory.
TS_DECRIRE_ENUM(TypePrioriteCoursGenant, pcgObligatoire, pcgNonObligatoire, pcgAnnule)
enum TypeModeQuestionnaire : uint8_t { MQZ_NoteSans, MQZ_NoteDevoir, MQZ_NoteInformative };
// MQZ_NoteSans is 0 and the default in TypeExecutionQCM, where it goes with a NumeroDevoir of 0: a
// fresh run is ungraded and names no assignment.
TS_DECRIRE_ENUM(TypeModeQuestionnaire, MQZ_NoteSans, MQZ_NoteDevoir, MQZ_NoteInformative)
enum class TypeGenreFamilleGenerique : uint8_t {
  // Being scoped keeps words as common as Conseil, Avis and Decision out of the namespace. The
  // values run from 0 to 10 in this order, so a new family belongs after FG_Annuelle if the
  // existing values are to stay.
  Comportement,
  Progression,
  Conseil,
  Assiduite,
  Autonomie,
  Globale,
  Demande,
  Avis,
  Decision,
  CPE,
  FG_Annuelle
};
TS_DECRIRE_ENUM(TypeGenreFamilleGenerique, Comportement, Progression, Conseil, Assiduite, Autonomie,
                Globale, Demande, Avis, Decision, CPE, FG_Annuelle)

enum TypeOrigineCreationExamenScolaire : uint8_t {
  // The user's series is 0 and the four predefined ones are 1 to 4. TXiExamenScolaire depends on
  // that split: origin 0 may repeat and is left out of its index, while each of 1 to 4 may stand
  // there once.
  OCES_Utilisateur,
  OCES_Pre_SerieGenerale,
  OCES_Pre_SerieGeneraleOptionFacultative,
  OCES_Pre_SerieProfessionnelle,
  OCES_Pre_SerieProfessionnelleOptionAgricole
};
TS_DECRIRE_ENUM(TypeOrigineCreationExamenScolaire, OCES_Utilisateur, OCES_Pre_SerieGenerale,
                OCES_Pre_SerieGeneraleOptionFacultative, OCES_Pre_SerieProfessionnelle,
                OCES_Pre_SerieProfessionnelleOptionAgricole)


struct TypeAvisChefDEtablissement {
  uint32_t Ident = 0;
  // A row as constructed is the unfilled opinion, inactive and at rank 0. Whoever adds a row has
  // to set OrigineCreation, Ordre and Actif if it is to be anything else.
  TypeOrigineCreationAvisChefDEtablissement OrigineCreation = OCACDE_NonRempli;
  UString Libelle;
  int32_t Ordre = 0;
  bool Actif = false;
};
// The field names are repeated here, and the index declarations in the class name two of them
// again as strings. Renaming a field means changing the struct, this list and those strings
// together; the compiler does not compare the strings with the struct.
TS_DECRIRE_RECORD(TypeAvisChefDEtablissement, (Ident, OrigineCreation, Libelle, Ordre, Actif))
// The opinions a creator found or made are kept as default articles, which
// may be neither modified nor deleted.
class TXiAvisChefDEtablissement : public TXiScoDefauts<TypeAvisChefDEtablissement> {
 public:
  // The parent named here is TXiSco of the row, not TXiScoDefauts, which has no TS_CLASSE of its
  // own. TXiBulletin does the same.
  TS_CLASSE(TXiAvisChefDEtablissement, TXiSco<TypeAvisChefDEtablissement>)
  TXiAvisChefDEtablissement() {
    // Neither index is kept in a member, since this class has no lookup of its own. Compare
    // TXiExamenScolaire, which keeps the one that GetNumeroStd searches.
    DeclarerIndex(false, {u"OrigineCreation"});
    DeclarerIndex(false, {u"Libelle"});
  }

 protected:
  // The protected destructor stops outside code from making the table a local variable or deleting
  // it through this type. The other table classes written out here follow the same rule, so create
  // them with new and leave their end to the base class's own means.
  ~TXiAvisChefDEtablissement() override = default;
};


// A category of lesson content, named by NumeroCategorie in TypeContenuDeCours. The origin tells a
// user's category from the six predefined ones, but this class declares no index or lookup on it,
// so finding a predefined category means going through the rows.
struct TypeCategorieCahierDeTexte {
  uint32_t Ident = 0;
  TypeOrigineCreationCategorieCahierDeTexte OrigineCreation = OCCCDT_Utilisateur;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeCategorieCahierDeTexte, (Ident, OrigineCreation, Libelle))
class TXiCategorieCahierDeTexte : public TXiSco<TypeCategorieCahierDeTexte> {
 public:
  TS_CLASSE(TXiCategorieCahierDeTexte, TXiSco<TypeCategorieCahierDeTexte>)
  TXiCategorieCahierDeTexte() = default;

 protected:
  ~TXiCategorieCahierDeTexte() override = default;
};


// One lesson content, the kind of element meant by tGECDT_ContenuDeCours. The row does not say
// where it is used: the relations to workbooks, progression folders and attached documents hold
// its number, so one content can be named from several places, and those relations have to be
// considered before it is removed.
struct TypeContenuDeCours {
  uint32_t Ident = 0;
  uint32_t NumeroCategorie = 0;
  UString Titre;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeContenuDeCours, (Ident, NumeroCategorie, Titre, Libelle))
class TXiContenuDeCours : public TXiSco<TypeContenuDeCours> {
 public:
  TS_CLASSE(TXiContenuDeCours, TXiSco<TypeContenuDeCours>)
  TXiContenuDeCours() = default;

 protected:
  ~TXiContenuDeCours() override = default;
};


// A pupil kept as plain identity data, with no number pointing to another table, so the row can be
// read by itself. TypeHistorique has a GenreEleveHistorique beside its NumeroEleve, to tell which
// sort of pupil the number stands for.
struct TypeEleveHistorique {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenom;
  TDateTime DateDeNaissance = 0;
  UString NumeroNational;
};
TS_DECRIRE_RECORD(TypeEleveHistorique, (Ident, Nom, Prenom, DateDeNaissance, NumeroNational))
class TXiEleveHistorique : public TXiSco<TypeEleveHistorique> {
 public:
  TS_CLASSE(TXiEleveHistorique, TXiSco<TypeEleveHistorique>)
  TXiEleveHistorique() = default;

 protected:
  ~TXiEleveHistorique() override = default;
};


// The sub-records of a report-card layout (stored as they are).
struct TypeEvolutionEleve {
  // Off by default, and independent of the two other fields: a mode and a tolerance can be kept
  // while the evolution is hidden.
  bool Affiche = false;
  TypeModeCalculEvolution GenreEvolution = TypeModeCalculEvolution::ASaisir;
  // Unsigned, so the margin cannot be negative. A subtraction that went below zero would wrap to a
  // very large tolerance.
  uint32_t Tolerance = 0;
};
TS_DECRIRE_RECORD(TypeEvolutionEleve, (Affiche, GenreEvolution, Tolerance))
struct TypeIntituleBulletin {
  // A heading with its own display flag, so the text is kept while it is hidden. The same type
  // serves the teachers' appreciations in an array of 3, the general ones in an array of 8, and
  // single headings such as ASSR, B2I and AFPS.
  UString IntituleBulletin;
  bool Affiche = false;
};
TS_DECRIRE_RECORD(TypeIntituleBulletin, (IntituleBulletin, Affiche))
using TypeTableauAppreciationsProfesseurs = std::array<TypeIntituleBulletin, 3>;
using TypeTableauAppreciationsGenerales = std::array<TypeIntituleBulletin, 8>;
// TypeParamSanctionsBulletin is an alias of this type, so one description serves both, and a field
// added for one appears in the other. The compiler cannot tell them apart: no overload can
// distinguish them, and assigning one to the other is accepted.
struct TypeParamPunitionsBulletin {
  bool AfficherTotal = false;
  bool AfficherDetail = false;
};
TS_DECRIRE_RECORD(TypeParamPunitionsBulletin, (AfficherTotal, AfficherDetail))
using TypeParamSanctionsBulletin = TypeParamPunitionsBulletin;
using TypeTableauVisibiliteOrientation = std::array<bool, 7>;
using TypeTableauCompetenceBulletin = std::array<bool, 8>;
struct TypeAffichageCompetence {
  // The braces set the eight flags to false. A std::array of bool brings no initial values of its
  // own, and without the braces a local variable of this type would start with indeterminate
  // flags.
  TypeTableauCompetenceBulletin AfficherPilier{};
  bool AfficherCompetenceAcquise = false;
  bool AfficherResultat = false;
};
TS_DECRIRE_RECORD(TypeAffichageCompetence, (AfficherPilier, AfficherCompetenceAcquise, AfficherResultat))
struct TypeAffichageAbsencePourBulletinClasse {
  // The six flags are independent. Nothing in the row keeps PreciserAbsencesInjustifiees and
  // AfficherUniquementInjustifiees from being set together, or without AfficherAbsences, so the
  // code that prints has to decide which one wins.
  bool AfficherAbsences = false;
  bool PreciserAbsencesInjustifiees = false;
  bool AfficherUniquementInjustifiees = false;
  bool AfficherRetards = false;
  bool AfficherPunitions = false;
  bool AfficherSanctions = false;
};
TS_DECRIRE_RECORD(TypeAffichageAbsencePourBulletinClasse,
                  (AfficherAbsences, PreciserAbsencesInjustifiees, AfficherUniquementInjustifiees,
                   AfficherRetards, AfficherPunitions, AfficherSanctions))
struct TypeEsthetiqueBulletin {
  // Frame and background colour are separate: a colour may be set on a block without a frame.
  bool AvecCadre = false;
  TColor CouleurFond = 0;
};
TS_DECRIRE_RECORD(TypeEsthetiqueBulletin, (AvecCadre, CouleurFond))
// Indexed by TypeBlocsPiedDeBulletin.
using TypeParamEsthetiqueBulletin = std::array<TypeEsthetiqueBulletin, 9>;

// One report-card layout, mostly display switches. They start false, and the addressee starts at
// AD_NePasAfficher, so a layout made from nothing shows almost nothing until its creator turns
// parts on. A new switch should start false as well, so that layouts built without it stay as they
// were.
struct TypeBulletin {
  uint32_t Ident = 0;
  // A count held apart from AppreciationsGenerales, whose size is fixed at eight. The array does
  // not shrink or grow with it, so code that loops up to the count has to keep it between 0 and 8.
  uint32_t NombreAppreciationsGenerales = 0;
  // The number of a letter header. NomEntete keeps a name as well, and nothing in the row ties the
  // two, so a change to one has to be carried to the other where both matter.
  uint32_t NumeroEntete = 0;
  TypeOrigineCreationBulletin OrigineCreation = OCB_Utilisateur;
  UString Nom;
  UString Titre;
  bool AfficherEnTete = false;
  UString NomEntete;
  bool AfficherNaissance = false;
  bool Afficher2ndPrenom = false;
  bool AfficherNoNational = false;
  bool AfficherPhotoEleve = false;
  bool AfficherRegime = false;
  bool AfficherRedoublant = false;
  bool AfficherEtabPrecedent = false;
  bool AfficherVilleEtabPrecedent = false;
  bool AfficherEffectif = false;
  bool AfficherMEF = false;
  bool AfficherProfPrincipal = false;
  bool AfficherDateConseil = false;
  // An enum and not a switch like its neighbours: compare it with AD_NePasAfficher rather than
  // testing it as true or false.
  TypeAffichageDestinataire AfficherDestinataire = AD_NePasAfficher;
  bool DestinataireNomPlusPrenom = false;
  bool DestinataireFormatEnveloppe = false;
  bool AfficherDateDuJour = false;
  bool AfficherMention = false;
  UString TexteMention;
  bool AjoutMentionNoDePage = false;
  bool AfficherVolumeHoraire = false;
  bool AfficherCoefficient = false;
  bool AfficherNombreDevoirs = false;
  bool AfficherMoyenneEleve = false;
  bool GriserLaColonne = false;
  bool AfficherMoyenneEleveEnGras = false;
  bool AfficherNbPointsEleve = false;
  bool AfficherMoyenneClasse = false;
  bool AfficherMoyenneInfSup = false;
  bool AfficherRappelMoyenne = false;
  bool AfficherMoyenneAnnuelle = false;
  bool AfficherClassementEleve = false;
  TypeEvolutionEleve EvolutionEleve;
  bool AfficherMoyenneGenerale = false;
  // Three slots, whatever NombreAppreciations says. A count of 2 covers slots 0 and 1 and leaves
  // slot 2 alone; a count above 3 would read past the array.
  TypeTableauAppreciationsProfesseurs Appreciations{};
  uint32_t NombreAppreciations = 0;
  bool AfficherMoyenneSupInf_Classe = false;
  bool AfficherRepartitionMoyenne_Classe = false;
  bool AfficherAbsences_Pied = false;
  bool AfficherCadreAdresse = false;
  bool AfficherAbsencesInjustifiees_Pied = false;
  bool AfficherRetards_Pied = false;
  bool AfficherHCoursManquees_Pied = false;
  // The same type as ParamAffSanctions, so swapping the two fields by mistake still compiles.
  TypeParamPunitionsBulletin ParamAffPunitions;
  TypeParamSanctionsBulletin ParamAffSanctions;
  // Seven flags at positions 0 to 6, set to false by the braces for the same reason as in
  // TypeAffichageCompetence.
  TypeTableauVisibiliteOrientation OrientationVisible{};
  TypeTableauAppreciationsGenerales AppreciationsGenerales{};
  TypeIntituleBulletin ASSR;
  TypeIntituleBulletin B2I;
  TypeIntituleBulletin AFPS;
  TypeAffichageCompetence AffichageCompetence;
  bool AfficherItemsValides = false;
  bool AfficherEvaluations = false;
  bool AfficherResponsable = false;
  UString NomSignataire;
  bool AfficherSignature = false;
  TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
  bool OrientationPortrait = false;
  // Index it with the constants of TypeBlocsPiedDeBulletin, which convert to integers because that
  // enum is unscoped: EsthetiqueBulletin[BPB_Stages] is element 6.
  TypeParamEsthetiqueBulletin EsthetiqueBulletin{};
  bool AfficherECTS = false;
  bool AfficherOrientationComplete = false;
  bool AfficherNombreAbsenceInternat = false;
  bool AfficherNombreAbsenceDemiPension = false;
  bool AfficherCachetEtablissement = false;
  bool AfficherNomCoSignataire = false;
  UString NomCoSignataire;
  bool AfficherCoSignature = false;
  TypeIntituleBulletin AppreciationProfPrincipal;
  bool AfficherInfosGeneralesStages = false;
  bool AfficherEntrepriseStage = false;
  bool AfficherAppreciationsProfReferents = false;
  bool AfficherAppreciationsMDS = false;
};
// The 79 fields are split into two lists: 42 up to Appreciations, then 37 from NombreAppreciations
// on. Read one after the other, they follow the order of the struct, so a field added at the end
// of the struct belongs at the end of the second list.
TS_DECRIRE_RECORD_LONG(TypeBulletin,
                  (Ident, NombreAppreciationsGenerales, NumeroEntete, OrigineCreation, Nom, Titre,
                   AfficherEnTete, NomEntete, AfficherNaissance, Afficher2ndPrenom, AfficherNoNational,
                   AfficherPhotoEleve, AfficherRegime, AfficherRedoublant, AfficherEtabPrecedent,
                   AfficherVilleEtabPrecedent, AfficherEffectif, AfficherMEF, AfficherProfPrincipal,
                   AfficherDateConseil, AfficherDestinataire, DestinataireNomPlusPrenom,
                   DestinataireFormatEnveloppe, AfficherDateDuJour, AfficherMention, TexteMention,
                   AjoutMentionNoDePage, AfficherVolumeHoraire, AfficherCoefficient,
                   AfficherNombreDevoirs, AfficherMoyenneEleve, GriserLaColonne,
                   AfficherMoyenneEleveEnGras, AfficherNbPointsEleve, AfficherMoyenneClasse,
                   AfficherMoyenneInfSup, AfficherRappelMoyenne, AfficherMoyenneAnnuelle,
                   AfficherClassementEleve, EvolutionEleve, AfficherMoyenneGenerale, Appreciations),
                  (NombreAppreciations, AfficherMoyenneSupInf_Classe, AfficherRepartitionMoyenne_Classe,
                   AfficherAbsences_Pied, AfficherCadreAdresse, AfficherAbsencesInjustifiees_Pied,
                   AfficherRetards_Pied, AfficherHCoursManquees_Pied, ParamAffPunitions,
                   ParamAffSanctions, OrientationVisible, AppreciationsGenerales, ASSR, B2I, AFPS,
                   AffichageCompetence, AfficherItemsValides, AfficherEvaluations, AfficherResponsable,
                   NomSignataire, AfficherSignature, AffichageAbsenceBulletinClasse,
                   OrientationPortrait, EsthetiqueBulletin, AfficherECTS, AfficherOrientationComplete,
                   AfficherNombreAbsenceInternat, AfficherNombreAbsenceDemiPension,
                   AfficherCachetEtablissement, AfficherNomCoSignataire, NomCoSignataire,
                   AfficherCoSignature, AppreciationProfPrincipal, AfficherInfosGeneralesStages,
                   AfficherEntrepriseStage, AfficherAppreciationsProfReferents, AfficherAppreciationsMDS))
// The layouts a creator found or made are default articles; the predefined
// layout is kept (0: none).
class TXiBulletin : public TXiScoDefauts<TypeBulletin> {
 public:
  TS_CLASSE(TXiBulletin, TXiSco<TypeBulletin>)
  TXiBulletin() {
    // Users' layouts share the origin OCB_Utilisateur, so this index has to accept many rows under
    // one key. It finds a group of layouts, not a single one; the predefined layout is kept by
    // number below.
    DeclarerIndex(false, {u"OrigineCreation"});
    DeclarerIndex(false, {u"Nom"});
  }
  // A public field without a setter: nothing checks that the number is an article of the table or
  // one of its defaults. Whoever replaces the predefined layout has to update it here as well.
  uint32_t NumeroBulletinPredefini = 0;

 protected:
  ~TXiBulletin() override = default;
};

struct TypeExamenScolaire {
  uint32_t Ident = 0;
  // Decides whether the row enters the unique index. With the default origin it stays out, so a
  // predefined series needs its origin set before the row is indexed, or GetNumeroStd will not
  // find it.
  TypeOrigineCreationExamenScolaire OrigineCreation = OCES_Utilisateur;
  // Forms a two-column index together with LibelleLong. LibelleCourt and LibelleOption are in no
  // index declared by this class, so a search by them goes through the rows.
  UString Abreviation;
  UString LibelleCourt;
  UString LibelleLong;
  UString LibelleOption;
};
TS_DECRIRE_RECORD(TypeExamenScolaire,
                  (Ident, OrigineCreation, Abreviation, LibelleCourt, LibelleLong, LibelleOption))
class TXiExamenScolaire : public TXiSco<TypeExamenScolaire> {
 public:
  TS_CLASSE(TXiExamenScolaire, TXiSco<TypeExamenScolaire>)
  TXiExamenScolaire();
  // The predefined series of an origin; 0 when none, and for OCES_Utilisateur.
  uint32_t GetNumeroStd(TypeOrigineCreationExamenScolaire AOrigine);
  // Only the predefined series, each origin once.
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeExamenScolaire& AEnregistrement) const;
  // The predefined series that the initial-record creator found or made.
  std::vector<uint32_t> SeriesPredefinies;

 protected:
  ~TXiExamenScolaire() override = default;

 private:
  // Set once in the constructor and read by GetNumeroStd. Users' series are filtered out of it, so
  // it cannot serve to list the whole table.
  TIndexComparaison_* FIndexOrigineCreation;
};

enum TypeOrigineCreationMention : uint8_t {
  // The user's mention is 0 and the others are 1 to 4. They carry Expl in their names where
  // TypeOrigineCreationNature has Pre, so a search of the code for Pre misses them.
  OCMent_Utilisateur,
  OCMent_Expl_Felicitations,
  OCMent_Expl_Encouragements,
  OCMent_Expl_AvertissementDeTravail,
  OCMent_Expl_AvertissementDeConduite
};
TS_DECRIRE_ENUM(TypeOrigineCreationMention, OCMent_Utilisateur, OCMent_Expl_Felicitations,
                OCMent_Expl_Encouragements, OCMent_Expl_AvertissementDeTravail,
                OCMent_Expl_AvertissementDeConduite)
struct TypeMention {
  uint32_t Ident = 0;
  UString Libelle;  // unique
  TypeOrigineCreationMention OrigineCreation = OCMent_Utilisateur;
};
// A pupil's row in TypeRelationPeriodeNotationEleve names one of these mentions in NumeroMention,
// where 0 stands for none. Changing a Libelle here therefore changes it for the pupils whose rows
// hold that number.
TS_DECRIRE_RECORD(TypeMention, (Ident, Libelle, OrigineCreation))
class TXiMention : public TXiSco<TypeMention> {
 public:
  TS_CLASSE(TXiMention, TXiSco<TypeMention>)
  TXiMention() = default;

 protected:
  ~TXiMention() override = default;
};

// Scoped: the levels' origins use the same prefix.
enum class TypeOrigineCreationNature : uint8_t {
  // The constants keep their prefix although the enum is scoped, so they are written in full, as
  // in TypeOrigineCreationNature::OCN_Utilisateur. The user's origin is 0 and the predefined ones
  // are 1 to 5.
  OCN_Utilisateur,
  OCN_Pre_Apprentissage,
  OCN_Pre_Passage,
  OCN_Pre_Redoublement,
  OCN_Pre_ReOrientation,
  OCN_Pre_VieActive
};
TS_DECRIRE_ENUM(TypeOrigineCreationNature, OCN_Utilisateur, OCN_Pre_Apprentissage, OCN_Pre_Passage,
                OCN_Pre_Redoublement, OCN_Pre_ReOrientation, OCN_Pre_VieActive)
struct TypeNature {
  uint32_t Ident = 0;
  TypeOrigineCreationNature OrigineCreation = TypeOrigineCreationNature::OCN_Utilisateur;
  UString Libelle;  // unique
  int32_t Ordre = 0;  // not stored
};
// Ordre is in the list although it is not stored, so the description covers it like the other
// fields. Code that goes through the described fields has to make the difference itself.
TS_DECRIRE_RECORD(TypeNature, (Ident, OrigineCreation, Libelle, Ordre))
class TXiNature : public TXiSco<TypeNature> {
 public:
  TS_CLASSE(TXiNature, TXiSco<TypeNature>)
  TXiNature() = default;

 protected:
  ~TXiNature() override = default;
};


// A class reduced to its name and level. The row holds no number of a current class, so renaming a
// current class does not reach this copy.
struct TypeClasseHistorique {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t NumeroNiveau = 0;
};
TS_DECRIRE_RECORD(TypeClasseHistorique, (Ident, Nom, NumeroNiveau))
class TXiClasseHistorique : public TXiSco<TypeClasseHistorique> {
 public:
  TS_CLASSE(TXiClasseHistorique, TXiSco<TypeClasseHistorique>)
  TXiClasseHistorique() = default;

 protected:
  ~TXiClasseHistorique() override = default;
};

enum TypeOrigineCreationNiveauDAcquisition : uint8_t {
  // The user's origin is 0 and the predefined levels are 1 to 8. These values are not a scale:
  // OCNDA_Absent and OCNDA_NonEvalue come after OCNDA_NonAcquis without being worse results. Use
  // the row's Ordre to sort levels.
  OCNDA_Utilisateur,
  OCNDA_Expert,
  OCNDA_Acquis,
  OCNDA_PresqueAcquis,
  OCNDA_EnCoursAcquisition,
  OCNDA_DebutAcquisition,
  OCNDA_NonAcquis,
  OCNDA_Absent,
  OCNDA_NonEvalue
};
TS_DECRIRE_ENUM(TypeOrigineCreationNiveauDAcquisition, OCNDA_Utilisateur, OCNDA_Expert, OCNDA_Acquis,
                OCNDA_PresqueAcquis, OCNDA_EnCoursAcquisition, OCNDA_DebutAcquisition, OCNDA_NonAcquis,
                OCNDA_Absent, OCNDA_NonEvalue)
enum TypeGenreValidationCompetence : uint8_t { tGVC_Evaluation, tGVC_Item, tGVC_Competence };
// The values 0, 1 and 2 are the bounds of TypeChoixValidationCompetence just below. A fourth
// constant would be 3 and fall outside the set until its upper bound is raised.
TS_DECRIRE_ENUM(TypeGenreValidationCompetence, tGVC_Evaluation, tGVC_Item, tGVC_Competence)
using TypeChoixValidationCompetence = TEnsemble<TypeGenreValidationCompetence, 0, 2>;
// One level of acquisition. The pupils' results store its number in NumeroNiveauDAcquisition, not
// its label or colour, so an edit here shows in results already entered.
struct TypeNiveauDAcquisition {
  uint32_t Ident = 0;
  TypeOrigineCreationNiveauDAcquisition OrigineCreation = OCNDA_Utilisateur;
  int32_t Ordre = 0;
  UString Abreviation;
  UString Libelle;
  TColor Couleur = 0;
  // A set and not a single choice: a level can be active for evaluations and items while staying
  // out of competences.
  TypeChoixValidationCompetence ActifPour;
  // False unless set, so a level that users may change has to say so. This class does not override
  // PeutModifier, so the flag has no effect by itself; the code that edits levels has to read it.
  bool Modifiable = false;
};
TS_DECRIRE_RECORD(TypeNiveauDAcquisition,
                  (Ident, OrigineCreation, Ordre, Abreviation, Libelle, Couleur, ActifPour, Modifiable))
class TXiNiveauDAcquisition : public TXiSco<TypeNiveauDAcquisition> {
 public:
  TS_CLASSE(TXiNiveauDAcquisition, TXiSco<TypeNiveauDAcquisition>)
  TXiNiveauDAcquisition() = default;

 protected:
  ~TXiNiveauDAcquisition() override = default;
};

// A stage of the competence framework. Elements of pillars, class relations and pupils' results
// hold its number in NumeroPalier, and TypeRelationPalierPilierDeCompetence says which pillars it
// goes with. Code and IdLPC are two separate identifiers, so a value of one must not be searched
// in the other.
struct TypePalier {
  uint32_t Ident = 0;
  UString Code;
  UString Libelle;
  // Signed, whereas several relations here have an unsigned Ordre. Comparing the two converts the
  // signed side: -1 becomes 4294967295 and sorts last instead of first.
  int32_t Ordre = 0;
  UString EquivalenceCadreEuropeen;
  bool DepuisXML = false;
  UString IdLPC;
};
TS_DECRIRE_RECORD(TypePalier, (Ident, Code, Libelle, Ordre, EquivalenceCadreEuropeen, DepuisXML, IdLPC))
class TXiPalier : public TXiSco<TypePalier> {
 public:
  TS_CLASSE(TXiPalier, TXiSco<TypePalier>)
  TXiPalier() = default;

 protected:
  ~TXiPalier() override = default;
};

enum TypeOrigineCreationPilier : uint8_t {
  // Value 0, which a pillar has when its origin is not set. The eight known pillars follow as 1 to
  // 8, so a switch over this enum has to handle the user's case too.
  OCPIL_Utilisateur,
  OCPIL_LVE_A2,
  OCPIL_LANGFRANC,
  OCPIL_MATH,
  OCPIL_INFCOM,
  OCPIL_HUMAN,
  OCPIL_CIVIQ,
  OCPIL_AUTOINI,
  OCPIL_CSCT
};
TS_DECRIRE_ENUM(TypeOrigineCreationPilier, OCPIL_Utilisateur, OCPIL_LVE_A2, OCPIL_LANGFRANC, OCPIL_MATH,
                OCPIL_INFCOM, OCPIL_HUMAN, OCPIL_CIVIQ, OCPIL_AUTOINI, OCPIL_CSCT)
struct TypePilierDeCompetence {
  uint32_t Ident = 0;
  UString Code;
  TypeOrigineCreationPilier OrigineCreation = OCPIL_Utilisateur;
  UString Libelle;
  UString LibelleCourt;
  int32_t Ordre = 0;
  // A setting for the pillar as a whole. TypeRelationPalierPilierDeCompetence has its own
  // AvecSousItems for the pillar within one stage; neither is computed from the other here, so
  // check both when sub-items depend on the stage.
  bool SousItemAutorise = false;
  // False by default, so the code that loads the XML has to set it, and a row entered by hand
  // needs nothing. The same flag is found down the chain in the elements, competences and
  // sub-items.
  bool DepuisXML = false;
};
TS_DECRIRE_RECORD(TypePilierDeCompetence,
                  (Ident, Code, OrigineCreation, Libelle, LibelleCourt, Ordre, SousItemAutorise, DepuisXML))
class TXiPilierDeCompetence : public TXiSco<TypePilierDeCompetence> {
 public:
  TS_CLASSE(TXiPilierDeCompetence, TXiSco<TypePilierDeCompetence>)
  TXiPilierDeCompetence() = default;

 protected:
  ~TXiPilierDeCompetence() override = default;
};

// The middle of the framework: an element names its pillar and its stage, TypeCompetence names the
// element, and TypeSousItem names the competence. Going up from a sub-item to its pillar therefore
// takes three lookups: competence, element, pillar.
struct TypeElementPilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  uint32_t NumeroPalier = 0;
  int32_t Ordre = 0;
  UString CodeReference;
  UString Libelle;
  bool DepuisXML = false;
};
TS_DECRIRE_RECORD(TypeElementPilierDeCompetence, (Ident, NumeroPilierDeCompetence, NumeroPalier, Ordre,
                                                  CodeReference, Libelle, DepuisXML))
class TXiElementPilierDeCompetence : public TXiSco<TypeElementPilierDeCompetence> {
 public:
  TS_CLASSE(TXiElementPilierDeCompetence, TXiSco<TypeElementPilierDeCompetence>)
  TXiElementPilierDeCompetence() = default;

 protected:
  ~TXiElementPilierDeCompetence() override = default;
};

struct TypeCompetence {
  uint32_t Ident = 0;
  // The column searched by ChercherParIdCompetence. IdLPC and CodeReference identify the
  // competence in other ways and have no lookup in this class; passed to that method, they would
  // be compared with the wrong column.
  UString IdCompetence;
  UString IdLPC;
  // The link upwards to the element, and through it to the pillar and the stage; neither of those
  // is repeated in this row.
  uint32_t NumeroElementPilierDeCompetence = 0;
  int32_t Ordre = 0;
  UString CodeReference;
  UString Libelle;
  bool DepuisXML = false;
};
TS_DECRIRE_RECORD(TypeCompetence, (Ident, IdCompetence, IdLPC, NumeroElementPilierDeCompetence, Ordre,
                                   CodeReference, Libelle, DepuisXML))
class TXiCompetence : public TXiSco<TypeCompetence> {
 public:
  TS_CLASSE(TXiCompetence, TXiSco<TypeCompetence>)
  TXiCompetence();
  // The competence of that identifier; 0 when none.
  uint32_t ChercherParIdCompetence(UStringView AIdCompetence);

 protected:
  ~TXiCompetence() override = default;

 private:
  // Built in the constructor without a filter, unlike the indexes of TXiExamenScolaire and
  // TXiSousItem, and searched by ChercherParIdCompetence.
  TIndexComparaison_* FIndexIdCompetence;
};

// A teaching in the school record book, for one course of study and one meta-subject. It heads a
// chain: TypeItemLivretScolaire names the teaching, and TypeEvaluationLivretScolaire names the
// item for a pupil. Unless set otherwise, the teaching is EnsCommun.
struct TypeEnseignementLivretScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroFiliere = 0;
  uint32_t NumeroMetaMatiere = 0;
  TypeGenreEnseignement GenreEnseignement = EnsCommun;
  int32_t RangAffichage = 0;
};
TS_DECRIRE_RECORD(TypeEnseignementLivretScolaire,
                  (Ident, NumeroFiliere, NumeroMetaMatiere, GenreEnseignement, RangAffichage))
class TXiEnseignementLivretScolaire : public TXiSco<TypeEnseignementLivretScolaire> {
 public:
  TS_CLASSE(TXiEnseignementLivretScolaire, TXiSco<TypeEnseignementLivretScolaire>)
  TXiEnseignementLivretScolaire() = default;

 protected:
  ~TXiEnseignementLivretScolaire() override = default;
};

// An item under a teaching of the record book. RangAffichage is separate from Ident, so items can
// be put in another order on display without renumbering them or touching the evaluations that
// name them.
struct TypeItemLivretScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroEnseignementLivretScolaire = 0;
  int32_t RangAffichage = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeItemLivretScolaire, (Ident, NumeroEnseignementLivretScolaire, RangAffichage, Libelle))
class TXiItemLivretScolaire : public TXiSco<TypeItemLivretScolaire> {
 public:
  TS_CLASSE(TXiItemLivretScolaire, TXiSco<TypeItemLivretScolaire>)
  TXiItemLivretScolaire() = default;

 protected:
  ~TXiItemLivretScolaire() override = default;
};


// Place and Duree give a start and a length, while TypeIndisponibiliteConseil stores a start and
// an end, so values cannot be copied from one form to the other without converting. The three
// domains are stored separately and may differ. TypeCahierDeTexte and
// TypeRelationDetachementCDTRessource name this row by its number.
struct TypeDetachementCDT {
  uint32_t Ident = 0;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  TypeGenrePeriode Periode = TypeGenrePeriode::SemaineA;
  TypeDomaine DomaineDetachement;
  uint32_t NumeroMatiere = 0;
  TypeDomaine DomaineAppel;
  TypeDomaine DomaineAppelSaisieProf;
};
TS_DECRIRE_RECORD(TypeDetachementCDT, (Ident, Place, Duree, Periode, DomaineDetachement, NumeroMatiere, DomaineAppel, DomaineAppelSaisieProf))
class TXiDetachementCDT : public TXiSco<TypeDetachementCDT> {
 public:
  TS_CLASSE(TXiDetachementCDT, TXiSco<TypeDetachementCDT>)
  TXiDetachementCDT() = default;

 protected:
  ~TXiDetachementCDT() override = default;
};

// A teacher kept as a name and a title number, with no link to a current teacher's row.
// TypeHistorique has a GenreProfesseurHistorique beside its NumeroProfesseur, to tell which sort
// of teacher the number stands for.
struct TypeProfesseurHistorique {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenom;
  uint32_t NumeroCivilite = 0;
};
TS_DECRIRE_RECORD(TypeProfesseurHistorique, (Ident, Nom, Prenom, NumeroCivilite))
class TXiProfesseurHistorique : public TXiSco<TypeProfesseurHistorique> {
 public:
  TS_CLASSE(TXiProfesseurHistorique, TXiSco<TypeProfesseurHistorique>)
  TXiProfesseurHistorique() = default;

 protected:
  ~TXiProfesseurHistorique() override = default;
};

// A progression for one level and one subject. The row names no teacher:
// TypeRelationProgressionProfesseur lists the teachers and marks the owner, so ownership has to be
// looked up there. EstPublic starts false, so sharing has to be asked for.
struct TypeProgression {
  uint32_t Ident = 0;
  UString Titre;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroMatiere = 0;
  UString ReferenceBO;
  bool EstPublic = false;
};
TS_DECRIRE_RECORD(TypeProgression, (Ident, Titre, NumeroNiveau, NumeroMatiere, ReferenceBO, EstPublic))
class TXiProgression : public TXiSco<TypeProgression> {
 public:
  TS_CLASSE(TXiProgression, TXiSco<TypeProgression>)
  TXiProgression() = default;

 protected:
  ~TXiProgression() override = default;
};


// A folder inside a progression, ranked by Ordre. Its contents and homework hang from it through
// TypeRelationDossierProgressionElement, and its place among other folders is given by
// TypeRelationDossierProgression, not by this row.
struct TypeDossierProgression {
  uint32_t Ident = 0;
  uint32_t NumeroProgression = 0;
  UString Titre;
  int32_t Ordre = 0;
};
TS_DECRIRE_RECORD(TypeDossierProgression, (Ident, NumeroProgression, Titre, Ordre))
class TXiDossierProgression : public TXiSco<TypeDossierProgression> {
 public:
  TS_CLASSE(TXiDossierProgression, TXiSco<TypeDossierProgression>)
  TXiDossierProgression() = default;

 protected:
  ~TXiDossierProgression() override = default;
};


// Nests one folder in another, with Ordre ranking the children of a parent. The row can hold any
// two numbers, even equal ones, so code that walks the tree has to be ready for a loop.
struct TypeRelationDossierProgression {
  uint32_t Ident = 0;
  uint32_t NumeroPere = 0;
  uint32_t NumeroFils = 0;
  int32_t Ordre = 0;
};
TS_DECRIRE_RECORD(TypeRelationDossierProgression, (Ident, NumeroPere, NumeroFils, Ordre))
class TXiRelationDossierProgression : public TXiSco<TypeRelationDossierProgression> {
 public:
  TS_CLASSE(TXiRelationDossierProgression, TXiSco<TypeRelationDossierProgression>)
  TXiRelationDossierProgression() = default;

 protected:
  ~TXiRelationDossierProgression() override = default;
};

// Just a publisher's name. No other row declared here holds its number, so a link between a
// questionnaire and its publisher cannot be read from TypeQCM.
struct TypeQCMEditeur {
  uint32_t Ident = 0;
  UString NomEditeur;
};
TS_DECRIRE_RECORD(TypeQCMEditeur, (Ident, NomEditeur))
class TXiQCMEditeur : public TXiSco<TypeQCMEditeur> {
 public:
  TS_CLASSE(TXiQCMEditeur, TXiSco<TypeQCMEditeur>)
  TXiQCMEditeur() = default;

 protected:
  ~TXiQCMEditeur() override = default;
};

// Says how a meta-subject counts in an examination. Because the coefficient and the two flags
// belong to the pair, the same meta-subject can be optional in one examination and required in
// another. Facultatif and NonCalculee are independent: a row may have either, both or neither.
struct TypeRelationExamenScolaireMetaMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t NumeroExamenScolaire = 0;
  uint32_t Ordre = 0;
  UString CodeEpreuve;
  uint16_t Coefficient = 0;
  bool Facultatif = false;
  bool NonCalculee = false;
};
TS_DECRIRE_RECORD(TypeRelationExamenScolaireMetaMatiere,
                  (Ident, NumeroMetaMatiere, NumeroExamenScolaire, Ordre, CodeEpreuve, Coefficient, Facultatif, NonCalculee))
class TXiRelationExamenScolaireMetaMatiere : public TXiSco<TypeRelationExamenScolaireMetaMatiere> {
 public:
  TS_CLASSE(TXiRelationExamenScolaireMetaMatiere, TXiSco<TypeRelationExamenScolaireMetaMatiere>)
  TXiRelationExamenScolaireMetaMatiere() = default;

 protected:
  ~TXiRelationExamenScolaireMetaMatiere() override = default;
};

// Attaches an item to a level, with a subject number for a language where one applies. The pair's
// own Ident is used further on: TypeRelationItemNiveauProfesseur and
// TypeRelationItemNiveauPersonnel store it to attach people, so removing a pair concerns them too.
struct TypeRelationItemNiveau {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroItem = 0;
  uint32_t NumeroMatiereLVE = 0;
};
TS_DECRIRE_RECORD(TypeRelationItemNiveau, (Ident, NumeroNiveau, NumeroItem, NumeroMatiereLVE))
class TXiRelationItemNiveau : public TXiSco<TypeRelationItemNiveau> {
 public:
  TS_CLASSE(TXiRelationItemNiveau, TXiSco<TypeRelationItemNiveau>)
  TXiRelationItemNiveau() = default;

 protected:
  ~TXiRelationItemNiveau() override = default;
};

// The meta-subjects of a level, with their order. EstAffiche starts false, so a pair that is
// merely added is not marked for display.
struct TypeRelationNiveauMetaMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t Ordre = 0;
  bool EstAffiche = false;
};
TS_DECRIRE_RECORD(TypeRelationNiveauMetaMatiere,
                  (Ident, NumeroNiveau, NumeroMetaMatiere, Ordre, EstAffiche))
class TXiRelationNiveauMetaMatiere : public TXiSco<TypeRelationNiveauMetaMatiere> {
 public:
  TS_CLASSE(TXiRelationNiveauMetaMatiere, TXiSco<TypeRelationNiveauMetaMatiere>)
  TXiRelationNiveauMetaMatiere() = default;

 protected:
  ~TXiRelationNiveauMetaMatiere() override = default;
};

enum TypeOrigineCreationRelationNiveauperiodeNotation : uint8_t {
  // The user's origin is 0; the two others are 1 and 2 and carry Expl in their names, as in
  // TypeOrigineCreationMention.
  OCRNPN_Utilisateur,
  OCRNPN_Expl_3iemeBrevetBlanc,
  OCRNPN_Expl_TerminaleBacBlanc
};
TS_DECRIRE_ENUM(TypeOrigineCreationRelationNiveauperiodeNotation, OCRNPN_Utilisateur,
                OCRNPN_Expl_3iemeBrevetBlanc, OCRNPN_Expl_TerminaleBacBlanc)
struct TypeRelationNiveauPeriodeNotation {
  uint32_t Ident = 0;
  TypeOrigineCreationRelationNiveauperiodeNotation OrigineCreation = OCRNPN_Utilisateur;
  // Level and grading period together make the link. The origin above only tells how the row came
  // about, so look a link up by these two numbers and not by the origin.
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroPeriodeNotation = 0;
};
TS_DECRIRE_RECORD(TypeRelationNiveauPeriodeNotation,
                  (Ident, OrigineCreation, NumeroNiveau, NumeroPeriodeNotation))
class TXiRelationNiveauPeriodeNotation : public TXiSco<TypeRelationNiveauPeriodeNotation> {
 public:
  TS_CLASSE(TXiRelationNiveauPeriodeNotation, TXiSco<TypeRelationNiveauPeriodeNotation>)
  TXiRelationNiveauPeriodeNotation() = default;

 protected:
  ~TXiRelationNiveauPeriodeNotation() override = default;
};

// Settings that belong to a pillar within a stage and not to either alone. OrdreDansPalier, for
// instance, lets the same pillar be first in one stage and third in another, which the single
// Ordre in TypePilierDeCompetence could not express. The flags start false, so read-only access,
// sub-items and validation by domain each have to be turned on for each pair.
struct TypeRelationPalierPilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroPalier = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  bool LectureSeule = false;
  bool AvecSousItems = false;
  bool DepuisXML = false;
  UString ReferenceBO;
  bool AvecValidationDomaine = false;
  int32_t OrdreDansPalier = 0;
  UString IdLPC;
  UString CodeNOTANET;
};
TS_DECRIRE_RECORD(TypeRelationPalierPilierDeCompetence,
                  (Ident, NumeroPalier, NumeroPilierDeCompetence, LectureSeule, AvecSousItems, DepuisXML, ReferenceBO, AvecValidationDomaine, OrdreDansPalier, IdLPC, CodeNOTANET))
class TXiRelationPalierPilierDeCompetence : public TXiSco<TypeRelationPalierPilierDeCompetence> {
 public:
  TS_CLASSE(TXiRelationPalierPilierDeCompetence, TXiSco<TypeRelationPalierPilierDeCompetence>)
  TXiRelationPalierPilierDeCompetence() = default;

 protected:
  ~TXiRelationPalierPilierDeCompetence() override = default;
};

// The counterpart of TypeRelationItemNiveau for sub-items, without a language subject. People are
// attached to the pair through its Ident, in the two relations whose names end in Personnel and
// Professeur.
struct TypeRelationSousItemNiveau {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroSousItem = 0;
};
TS_DECRIRE_RECORD(TypeRelationSousItemNiveau, (Ident, NumeroNiveau, NumeroSousItem))
class TXiRelationSousItemNiveau : public TXiSco<TypeRelationSousItemNiveau> {
 public:
  TS_CLASSE(TXiRelationSousItemNiveau, TXiSco<TypeRelationSousItemNiveau>)
  TXiRelationSousItemNiveau() = default;

 protected:
  ~TXiRelationSousItemNiveau() override = default;
};

// One session of class councils, with its dates and its own time grid. Councils, timetable rows,
// unavailabilities and lessons in the way hold its number in NumeroSession.
struct TypeSessionConseil {
  uint32_t Ident = 0;
  UString Libelle;
  TDateTime DateDebut;
  TDateTime DateFin;
  // The grid is stored as separate numbers: places per sequence, length of a day, days and places
  // in the session. None is computed from the others here, so code that changes the days has to
  // bring the total of places into line itself.
  uint32_t PlaceRelativeAEdT = 0;
  uint32_t PlacesParSequence = 0;
  uint32_t DureeParJour = 0;
  uint32_t JoursDansSession = 0;
  uint32_t PlacesDansSession = 0;
  uint32_t DureeParDefaut = 0;
  uint32_t NumeroPeriodeNotation = 0;
  // A limit on councils for the session, beside NbMaxConseilParProfesseur for one teacher. Both
  // start at 0, and this class does not apply either; the code that places councils has to.
  uint32_t NbMaxConseils = 0;
  bool ProfsObligatoiresSurAjoutConseil = false;
  uint32_t NbMaxConseilParProfesseur = 0;
};
TS_DECRIRE_RECORD(TypeSessionConseil,
                  (Ident, Libelle, DateDebut, DateFin, PlaceRelativeAEdT, PlacesParSequence, DureeParJour, JoursDansSession, PlacesDansSession, DureeParDefaut, NumeroPeriodeNotation, NbMaxConseils, ProfsObligatoiresSurAjoutConseil, NbMaxConseilParProfesseur))
class TXiSessionConseil : public TXiSco<TypeSessionConseil> {
 public:
  TS_CLASSE(TXiSessionConseil, TXiSco<TypeSessionConseil>)
  TXiSessionConseil(const TParametresAnnee* AParametresAnnee,
                    const TParametresGrille* AParametresGrille,
                    TXiClientServeur_* APeriodesNotation)
      : FParametresAnnee(AParametresAnnee),
        FParametresGrille(AParametresGrille),
        FPeriodesNotation(APeriodesNotation) {}
  // Gives back the pointer received by the constructor, so it is null if null was given. The
  // object is const through this accessor and can only be read.
  const TParametresAnnee* ParametresAnnee() const { return FParametresAnnee; }
  const TParametresGrille* ParametresGrille() const { return FParametresGrille; }
  // Unlike the two parameter objects, this table is not const, so a caller can change the grading
  // periods through it.
  TXiClientServeur_* PeriodesNotation() const { return FPeriodesNotation; }

 protected:
  ~TXiSessionConseil() override = default;

 private:
  // Not owned: the defaulted destructor leaves all three objects alone, and no method replaces the
  // pointers once the constructor has set them. The members are declared in the order of the
  // initializer list, which is the order in which they are set.
  const TParametresAnnee* FParametresAnnee;
  const TParametresGrille* FParametresGrille;
  TXiClientServeur_* FPeriodesNotation;
};


// A clock time for one edge of one place in a session's day. PositionPlage tells which edge and
// starts at H_Debut, so a row for another edge has to set it; otherwise it would describe the
// start of the same place a second time.
struct TypeHoraireSession {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  uint32_t PlaceDansJour = 0;
  TypePositionPlage PositionPlage = H_Debut;
  TDateTime Horaire = 0;
  // The braces set both flags to false; without them a local row would hold indeterminate values,
  // as std::array of bool does not initialize itself.
  std::array<bool, 2> AffichageHeure{};
};
TS_DECRIRE_RECORD(TypeHoraireSession, (Ident, NumeroSession, PlaceDansJour, PositionPlage, Horaire, AffichageHeure))
class TXiHoraireSession : public TXiSco<TypeHoraireSession> {
 public:
  TS_CLASSE(TXiHoraireSession, TXiSco<TypeHoraireSession>)
  TXiHoraireSession() = default;

 protected:
  ~TXiHoraireSession() override = default;
};


struct TypeSousItem {
  uint32_t Ident = 0;
  // The link upwards to the competence; pillar and stage are reached from there and are not
  // repeated here.
  uint32_t NumeroCompetence = 0;
  UString Libelle;
  // May be empty, and any number of rows may leave it so, because FiltreIndexCode keeps those out
  // of the index. A code that is set enters a unique index, so giving a second sub-item the same
  // code is a conflict.
  UString Code;
  UString IdSousItem;
  // Teacher and staff member have a field each, both 0 at first, rather than a kind with a single
  // number as in TypeEvaluation. Code that looks for the author has to look at both.
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroPersonnel = 0;
  bool EstReferenceParBO = false;
  int32_t Ordre = 0;
  bool Optionnel = false;
  bool DepuisXML = false;
};
TS_DECRIRE_RECORD(TypeSousItem, (Ident, NumeroCompetence, Libelle, Code, IdSousItem, NumeroProfesseur,
                                 NumeroPersonnel, EstReferenceParBO, Ordre, Optionnel, DepuisXML))
class TXiSousItem : public TXiSco<TypeSousItem> {
 public:
  TS_CLASSE(TXiSousItem, TXiSco<TypeSousItem>)
  TXiSousItem();
  // The sub-item of that code; 0 when none, and for an empty code.
  uint32_t ChercherParCode(UStringView ACode);
  // Only the sub-items with a code, each code once.
  TypeModeIndexation FiltreIndexCode(const TypeSousItem& AEnregistrement) const;

 protected:
  ~TXiSousItem() override = default;

 private:
  // Covers only sub-items with a code. ChercherParCode returns 0 for an empty code before reaching
  // it.
  TIndexComparaison_* FIndexCode;
};

// The homework table comes from the macro alone, with no field listed here. It is the table meant
// by tGECDT_TravailAFaire, and the relations below receive it through their constructors as
// ATravauxAFaire.
TS_TABLE_SCO_MINIMALE(TravailAFaire)

struct TypeNbInfosRecuperees {
  // Counts of what was recovered in one pass, with its date and who ran it. They are plain totals
  // and do not say which assignments or grades were concerned.
  uint32_t NbDevoirs = 0;
  uint32_t NbNotes = 0;
  uint32_t NbAppreciations = 0;
  uint32_t NbOrientationsEleve = 0;
  TDateTime Date = 0;
  UString NomExecuteur;
};
TS_DECRIRE_RECORD(TypeNbInfosRecuperees,
                  (NbDevoirs, NbNotes, NbAppreciations, NbOrientationsEleve, Date, NomExecuteur))
using TypeTableauInfosRecuperees = std::array<TypeNbInfosRecuperees, 2>;
// A database handed to one teacher. NoGeneration starts at 0, and Vecteur tells how the base
// travels, with VBP_Aucun until one is chosen.
struct TypeBasesProfesseurs {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NoGeneration = 0;
  TypeVecteurBaseProfesseur Vecteur = VBP_Aucun;
  // Two slots at positions 0 and 1. The empty braces give each its own defaults, so the counts and
  // dates of both start at 0, and a slot never filled looks the same as a recovery that brought
  // nothing.
  TypeTableauInfosRecuperees InfosRecuperees = {};
};
TS_DECRIRE_RECORD(TypeBasesProfesseurs, (Ident, NumeroProfesseur, NoGeneration, Vecteur, InfosRecuperees))
class TXiBasesProfesseurs : public TXiSco<TypeBasesProfesseurs> {
 public:
  TS_CLASSE(TXiBasesProfesseurs, TXiSco<TypeBasesProfesseurs>)
  TXiBasesProfesseurs() = default;

 protected:
  ~TXiBasesProfesseurs() override = default;
};


// Holds the link to a document and the teacher it belongs to. What the document is attached to is
// in TypeRelationDocumentJointTAF, so the same document can serve several contents or homeworks
// without being copied.
struct TypeDocumentJoint {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  TypeLienExterne LienExterne;
};
TS_DECRIRE_RECORD(TypeDocumentJoint, (Ident, NumeroProfesseur, LienExterne))
class TXiDocumentJoint : public TXiSco<TypeDocumentJoint> {
 public:
  TS_CLASSE(TXiDocumentJoint, TXiSco<TypeDocumentJoint>)
  TXiDocumentJoint() = default;

 protected:
  ~TXiDocumentJoint() override = default;
};


// An evaluation from the past, identified by a GUID as well as by its number in this table.
// GenreIndividu and NumeroIndividu go together: the number alone does not tell whether the author
// is a teacher or someone else, and a fresh row starts with GIA_Administratif.
struct TypeEvaluationHistorique {
  uint32_t Ident = 0;
  TGUID IdentifiantGUID;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  UString Libelle;
  UString Descriptif;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroMatiereLVE = 0;
  TDateTime DateValidation = 0;
  bool EstExtrait = false;
};
TS_DECRIRE_RECORD(TypeEvaluationHistorique, (Ident, IdentifiantGUID, GenreIndividu, NumeroIndividu, Libelle, Descriptif, NumeroMatiere, NumeroNiveau, NumeroMatiereLVE, DateValidation, EstExtrait))
class TXiEvaluationHistorique : public TXiSco<TypeEvaluationHistorique> {
 public:
  TS_CLASSE(TXiEvaluationHistorique, TXiSco<TypeEvaluationHistorique>)
  TXiEvaluationHistorique() = default;

 protected:
  ~TXiEvaluationHistorique() override = default;
};


// A family that groups ready-made appreciations. Genre starts at Comportement, the value 0, so a
// family whose genre was not set looks like a real behaviour family.
struct TypeFamilleGenerique {
  uint32_t Ident = 0;
  TypeGenreFamilleGenerique Genre = TypeGenreFamilleGenerique::Comportement;
  UString Libelle;
  uint32_t NumeroProfesseur = 0;
};
TS_DECRIRE_RECORD(TypeFamilleGenerique, (Ident, Genre, Libelle, NumeroProfesseur))
class TXiFamilleGenerique : public TXiSco<TypeFamilleGenerique> {
 public:
  TS_CLASSE(TXiFamilleGenerique, TXiSco<TypeFamilleGenerique>)
  TXiFamilleGenerique() = default;

 protected:
  ~TXiFamilleGenerique() override = default;
};


// A ready-made sentence in a family. Both this row and its family have a NumeroProfesseur, and
// nothing here makes them agree, so a filter by teacher has to decide which of the two it follows.
struct TypeAppreciationGenerique {
  uint32_t Ident = 0;
  uint32_t NumeroFamilleGenerique = 0;
  UString Libelle;
  uint32_t NumeroProfesseur = 0;
};
TS_DECRIRE_RECORD(TypeAppreciationGenerique, (Ident, NumeroFamilleGenerique, Libelle, NumeroProfesseur))
class TXiAppreciationGenerique : public TXiSco<TypeAppreciationGenerique> {
 public:
  TS_CLASSE(TXiAppreciationGenerique, TXiSco<TypeAppreciationGenerique>)
  TXiAppreciationGenerique() = default;

 protected:
  ~TXiAppreciationGenerique() override = default;
};


// A digital textbook. Who may use it is kept in other rows: TypeRelationIManuelProprietaire for
// its owners and TypeRelationIManuelRessource for the groups or other resources that work with it.
struct TypeIManuel {
  uint32_t Ident = 0;
  UString Titre;
  UString EAN;
  UString UrlCouverture;
  bool ExistePourEleves = false;
  uint32_t NumeroProfesseur = 0;
  TDateTime DateDernierEnvoi = 0;
  // A plain integer, with no enum here to name its values. TypeRelationIManuelProprietaire has a
  // Statut of its own for each owner; the two are separate, so update the one that is meant.
  int32_t Statut = 0;
};
TS_DECRIRE_RECORD(TypeIManuel, (Ident, Titre, EAN, UrlCouverture, ExistePourEleves, NumeroProfesseur, DateDernierEnvoi, Statut))
class TXiIManuel : public TXiSco<TypeIManuel> {
 public:
  TS_CLASSE(TXiIManuel, TXiSco<TypeIManuel>)
  TXiIManuel() = default;

 protected:
  ~TXiIManuel() override = default;
};

enum TypeOrigineCreationModeleTravailAFaire : uint8_t {
  // The user's origin is 0 and the predefined models are 1 to 5, so comparing with
  // OCMTAF_Utilisateur is enough to recognise a user's model.
  OCMTAF_Utilisateur,
  OCMTAF_Pre_LeconDuJour,
  OCMTAF_Pre_Revision,
  OCMTAF_Pre_Chapitre,
  OCMTAF_Pre_Exercices,
  OCMTAF_Pre_Redaction
};
TS_DECRIRE_ENUM(TypeOrigineCreationModeleTravailAFaire, OCMTAF_Utilisateur, OCMTAF_Pre_LeconDuJour,
                OCMTAF_Pre_Revision, OCMTAF_Pre_Chapitre, OCMTAF_Pre_Exercices, OCMTAF_Pre_Redaction)
enum TypeGenreTravailAFaire : uint8_t { G0_Tous, G1_AApprendre, G2_AFaire };
// The digits in the names match the values: G0_Tous is 0, G1_AApprendre 1 and G2_AFaire 2. Keep
// them in step if a constant is added.
TS_DECRIRE_ENUM(TypeGenreTravailAFaire, G0_Tous, G1_AApprendre, G2_AFaire)
struct TypeModeleTravailAFaire {
  uint32_t Ident = 0;
  TypeOrigineCreationModeleTravailAFaire OrigineCreation = OCMTAF_Utilisateur;
  uint32_t NumeroProfesseur = 0;  // none: shared by every teacher
  UString Libelle;
  // Starts at G0_Tous, so a model with no genre chosen is not tied to one sort of homework.
  TypeGenreTravailAFaire GenreTAF = G0_Tous;
};
TS_DECRIRE_RECORD(TypeModeleTravailAFaire, (Ident, OrigineCreation, NumeroProfesseur, Libelle, GenreTAF))
class TXiModeleTravailAFaire : public TXiSco<TypeModeleTravailAFaire> {
 public:
  TS_CLASSE(TXiModeleTravailAFaire, TXiSco<TypeModeleTravailAFaire>)
  TXiModeleTravailAFaire() = default;

 protected:
  ~TXiModeleTravailAFaire() override = default;
};

enum TypeModeDiffusionCorrige : uint8_t { FBQ_CorrigeSans, FBQ_CorrigeApresQuestion, FBQ_CorrigeALaFin };
// FBQ_CorrigeSans is 0 and is the default in both TypeQCM and TypeExecutionQCM, so the answers are
// not given out unless one of the other modes is chosen.
TS_DECRIRE_ENUM(TypeModeDiffusionCorrige, FBQ_CorrigeSans, FBQ_CorrigeApresQuestion, FBQ_CorrigeALaFin)
struct TypeQCM {
  uint32_t Ident = 0;
  UString Libelle;
  TDateTime DateDeCreation;
  uint32_t NumeroFichierExterne = 0;
  // Author and owner are two pairs of kind and number. They are stored apart, so a questionnaire
  // can pass to another owner and still name its author. In each pair the number has to be read
  // with its kind.
  TypeGenreProprietaireQuestionnaire GenreAuteur = GPQ_Professeur;
  uint32_t NumeroAuteur = 0;
  TypeGenreProprietaireQuestionnaire GenreProprietaire = GPQ_Professeur;
  uint32_t NumeroProprietaire = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroNiveau = 0;
  bool StatutPrive = false;
  bool StatutPayant = false;
  // The settings from here on, apart from the total and the solutions, are found again in
  // TypeExecutionQCM. A run therefore has its own values, and changing the questionnaire does not
  // change the runs that exist.
  bool AutoriserLaNavigation = false;
  TypeModeDiffusionCorrige ModeDiffusionCorrige = FBQ_CorrigeSans;
  TypeDuree DureeMaxQCM;
  bool MelangerLesQuestions = false;
  bool MelangerLesReponses = false;
  bool RessentiRepondant = false;
  // How many questions are put to a respondent, against the number that exist in
  // NombreQuestionsTotal, for example 10 out of 25. The row does not check that the first stays
  // within the second.
  int32_t NombreQuestionsSoumises = 0;
  int32_t NombreQuestionsTotal = 0;
  TypeXMLCompresse Solutions;
};
TS_DECRIRE_RECORD(TypeQCM,
                  (Ident, Libelle, DateDeCreation, NumeroFichierExterne, GenreAuteur, NumeroAuteur, GenreProprietaire, NumeroProprietaire, NumeroMatiere, NumeroNiveau, StatutPrive, StatutPayant, AutoriserLaNavigation, ModeDiffusionCorrige, DureeMaxQCM, MelangerLesQuestions, MelangerLesReponses, RessentiRepondant, NombreQuestionsSoumises, NombreQuestionsTotal, Solutions))
class TXiQCM : public TXiSco<TypeQCM> {
 public:
  TS_CLASSE(TXiQCM, TXiSco<TypeQCM>)
  TXiQCM() = default;

 protected:
  ~TXiQCM() override = default;
};

struct TypeRelationDocumentJointTAF {
  uint32_t Ident = 0;
  // Kind and number form one reference. Changing the kind alone would make the same number point
  // to an article of the other table.
  TypeGenreElementCDT GenreElementCDT = tGECDT_ContenuDeCours;
  uint32_t NumeroElementCDT = 0;
  uint32_t NumeroDocumentJoint = 0;
};
TS_DECRIRE_RECORD(TypeRelationDocumentJointTAF,
                  (Ident, GenreElementCDT, NumeroElementCDT, NumeroDocumentJoint))
class TXiRelationDocumentJointTAF : public TXiSco<TypeRelationDocumentJointTAF> {
 public:
  TS_CLASSE(TXiRelationDocumentJointTAF, TXiSco<TypeRelationDocumentJointTAF>)
  // The element is checked by its kind (the genre map); both tables are kept.
  TXiRelationDocumentJointTAF(TXiClientServeur_* AContenusDeCours,
                              TXiClientServeur_* ATravauxAFaire)
      : FContenusDeCours(AContenusDeCours), FTravauxAFaire(ATravauxAFaire) {}
  // Adds the element reference to those of the base class. NumeroDocumentJoint is not declared
  // here, so this override does nothing for the attached document.
  void DeclarerReferencements() override;
  // The two tables are given back as received, and may be null if the constructor was given null.
  // DeclarerReferencements does not use them: the kind selects the table.
  TXiClientServeur_* ContenusDeCours() const { return FContenusDeCours; }
  TXiClientServeur_* TravauxAFaire() const { return FTravauxAFaire; }

 protected:
  ~TXiRelationDocumentJointTAF() override = default;

 private:
  // Neither this table nor the next is freed here; their owner has to keep them alive for as long
  // as the accessors may be used.
  TXiClientServeur_* FContenusDeCours;
  TXiClientServeur_* FTravauxAFaire;
};

// Puts a lesson content or a homework in a progression folder, at a given rank. The row's own
// Ident can be kept by TypeRelationCahierDeTexteElement, which thus records the folder entry that
// a workbook element came from.
struct TypeRelationDossierProgressionElement {
  uint32_t Ident = 0;
  TypeGenreElementCDT GenreElementCDT = tGECDT_ContenuDeCours;
  uint32_t NumeroElementCDT = 0;
  uint32_t NumeroDossierProgression = 0;
  int32_t Ordre = 0;
  bool EstPublic = false;
  uint32_t NumeroProfesseur = 0;
};
TS_DECRIRE_RECORD(TypeRelationDossierProgressionElement,
                  (Ident, GenreElementCDT, NumeroElementCDT, NumeroDossierProgression, Ordre, EstPublic, NumeroProfesseur))
class TXiRelationDossierProgressionElement : public TXiSco<TypeRelationDossierProgressionElement> {
 public:
  TS_CLASSE(TXiRelationDossierProgressionElement, TXiSco<TypeRelationDossierProgressionElement>)
  // The element is checked by its kind (the genre map); both tables are kept.
  TXiRelationDossierProgressionElement(TXiClientServeur_* AContenusDeCours,
                                       TXiClientServeur_* ATravauxAFaire)
      : FContenusDeCours(AContenusDeCours), FTravauxAFaire(ATravauxAFaire) {}
  // Declares the element only, through the same helper as the two other relations with a
  // GenreElementCDT. The folder and teacher numbers are not declared by this override.
  void DeclarerReferencements() override;
  TXiClientServeur_* ContenusDeCours() const { return FContenusDeCours; }
  TXiClientServeur_* TravauxAFaire() const { return FTravauxAFaire; }

 protected:
  ~TXiRelationDossierProgressionElement() override = default;

 private:
  TXiClientServeur_* FContenusDeCours;
  TXiClientServeur_* FTravauxAFaire;
};

// Links a teacher, a meta-subject and a level. The four figures are 32-bit, while an assignment's
// average, gaps and coefficient are 16-bit, so copying a figure from here into such a field would
// cut it: 70000 becomes 4464.
struct TypeRelationProfMetaMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t Moyennes = 0;
  uint32_t EcartsSup = 0;
  uint32_t EcartsInf = 0;
  uint32_t Coefficients = 0;
};
TS_DECRIRE_RECORD(TypeRelationProfMetaMatiere,
                  (Ident, NumeroProfesseur, NumeroMetaMatiere, NumeroNiveau, Moyennes, EcartsSup, EcartsInf, Coefficients))
class TXiRelationProfMetaMatiere : public TXiSco<TypeRelationProfMetaMatiere> {
 public:
  TS_CLASSE(TXiRelationProfMetaMatiere, TXiSco<TypeRelationProfMetaMatiere>)
  TXiRelationProfMetaMatiere() = default;

 protected:
  ~TXiRelationProfMetaMatiere() override = default;
};

// Gives a teacher access to a progression. Proprietaire starts false, so a row that is merely
// added is a share; nothing here limits a progression to one owner or guarantees that it has one.
struct TypeRelationProgressionProfesseur {
  uint32_t Ident = 0;
  uint32_t NumeroProgression = 0;
  uint32_t NumeroProfesseur = 0;
  bool Proprietaire = false;
};
TS_DECRIRE_RECORD(TypeRelationProgressionProfesseur,
                  (Ident, NumeroProgression, NumeroProfesseur, Proprietaire))
class TXiRelationProgressionProfesseur : public TXiSco<TypeRelationProgressionProfesseur> {
 public:
  TS_CLASSE(TXiRelationProgressionProfesseur, TXiSco<TypeRelationProgressionProfesseur>)
  TXiRelationProgressionProfesseur() = default;

 protected:
  ~TXiRelationProgressionProfesseur() override = default;
};

// A named simulation by a teacher. Its classes are in TypeRelationClasseSimulation and its
// coefficients in TypeCoefficientGeneral, through NumeroSimulation, so real coefficients and
// simulated ones lie in the same table.
struct TypeSimulation {
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t NumeroProfesseur = 0;
};
TS_DECRIRE_RECORD(TypeSimulation, (Ident, Libelle, NumeroProfesseur))
class TXiSimulation : public TXiSco<TypeSimulation> {
 public:
  TS_CLASSE(TXiSimulation, TXiSco<TypeSimulation>)
  TXiSimulation() = default;

 protected:
  ~TXiSimulation() override = default;
};


// A pupil's evaluation for one item of the record book. Evaluation is a plain signed integer that
// starts at 0, so a row that was never filled in cannot be told from one holding 0.
struct TypeEvaluationLivretScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroItemLivretScolaire = 0;
  int32_t Evaluation = 0;
};
TS_DECRIRE_RECORD(TypeEvaluationLivretScolaire, (Ident, NumeroEleve, NumeroItemLivretScolaire, Evaluation))
class TXiEvaluationLivretScolaire : public TXiSco<TypeEvaluationLivretScolaire> {
 public:
  TS_CLASSE(TXiEvaluationLivretScolaire, TXiSco<TypeEvaluationLivretScolaire>)
  TXiEvaluationLivretScolaire() = default;

 protected:
  ~TXiEvaluationLivretScolaire() override = default;
};


struct TypeHistorique {
  uint32_t Ident = 0;
  // The Ident of another row of this same table, 0 when there is no parent. EstPere is stored and
  // not worked out from the children, so the code that adds a first child also has to mark the
  // parent.
  uint32_t IdentHistoriquePere = 0;
  bool EstPere = false;
  uint32_t Annee = 0;
  uint32_t NumeroEleve = 0;
  // Pupil, teacher and class each come with a kind beside their number. The kinds start at
  // EH_Eleve, PH_Professeur and CH_Classe, so a row pointing to a past person or class has to set
  // the kind too, or the number will be looked up among the wrong rows.
  TypeGenreEleveHistorique GenreEleveHistorique = EH_Eleve;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroMetaMatiere = 0;
  TypeGenreProfesseurHistorique GenreProfesseurHistorique = PH_Professeur;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroEtablissement = 0;
  TypeGenreClasseHistorique GenreClasseHistorique = CH_Classe;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t Occurrence = 0;
  uint16_t MoyenneEleve = 0;
  uint16_t MoyenneClasse = 0;
};
TS_DECRIRE_RECORD(TypeHistorique, (Ident, IdentHistoriquePere, EstPere, Annee, NumeroEleve, GenreEleveHistorique, NumeroMatiere, NumeroMetaMatiere, GenreProfesseurHistorique, NumeroProfesseur, NumeroEtablissement, GenreClasseHistorique, NumeroClasse, NumeroNiveau, Occurrence, MoyenneEleve, MoyenneClasse))
class TXiHistorique : public TXiSco<TypeHistorique> {
 public:
  TS_CLASSE(TXiHistorique, TXiSco<TypeHistorique>)
  TXiHistorique() = default;

 protected:
  ~TXiHistorique() override = default;
};


// A span of places in a session when one participant is not free. The participant is a kind with a
// number, PC_Professeur at first. For a whole council the matching row is
// TypeIndisponibiliteConseil.
struct TypeIndisponibiliteParticipantConseil {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  // Start and end are both stored, as unsigned places, and nothing here checks their order. Code
  // that computes PlaceFin - PlaceDebut has to be sure of it, since a negative result would wrap.
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  TypeParticipantConseil GenreParticipant = PC_Professeur;
  uint32_t NumeroParticipant = 0;
};
TS_DECRIRE_RECORD(TypeIndisponibiliteParticipantConseil, (Ident, NumeroSession, PlaceDebut, PlaceFin, GenreParticipant, NumeroParticipant))
class TXiIndisponibiliteParticipantConseil : public TXiSco<TypeIndisponibiliteParticipantConseil> {
 public:
  TS_CLASSE(TXiIndisponibiliteParticipantConseil, TXiSco<TypeIndisponibiliteParticipantConseil>)
  TXiIndisponibiliteParticipantConseil() = default;

 protected:
  ~TXiIndisponibiliteParticipantConseil() override = default;
};


// What the record book says of a pupil as a whole at one level; the item by item results are in
// TypeEvaluationLivretScolaire. The level is part of the row, so a pupil can have one for each
// level attended.
struct TypeInfosLivretScolaireEleve {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroNiveau = 0;
  // Names an opinion of TXiAvisChefDEtablissement. It is spelled with a small d in detablissement,
  // unlike the field in TypeInfosBrevetEleve, so a search by name has to try both.
  uint32_t NumeroAvisChefDetablissement = 0;
  UString Commentaire;
};
TS_DECRIRE_RECORD(TypeInfosLivretScolaireEleve, (Ident, NumeroEleve, NumeroNiveau, NumeroAvisChefDetablissement, Commentaire))
class TXiInfosLivretScolaireEleve : public TXiSco<TypeInfosLivretScolaireEleve> {
 public:
  TS_CLASSE(TXiInfosLivretScolaireEleve, TXiSco<TypeInfosLivretScolaireEleve>)
  TXiInfosLivretScolaireEleve() = default;

 protected:
  ~TXiInfosLivretScolaireEleve() override = default;
};

// A named set of coefficients for a class and a grading period. Its values are in
// TypeCoefficientGeneral, and the pupils who follow it are in TypeRelationEleveJeuCoefficient.
struct TypeJeuCoefficient {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroPeriodeNotation = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeJeuCoefficient, (Ident, NumeroClasse, NumeroPeriodeNotation, Libelle))
class TXiJeuCoefficient : public TXiSco<TypeJeuCoefficient> {
 public:
  TS_CLASSE(TXiJeuCoefficient, TXiSco<TypeJeuCoefficient>)
  TXiJeuCoefficient() = default;

 protected:
  ~TXiJeuCoefficient() override = default;
};


// One coefficient of a subject. The numbers of a simulation, a set, a class and a period say where
// it applies, and those left at 0 name nothing. A search has to look at the simulation and set
// numbers as well, or it could take a simulated coefficient for a real one.
struct TypeCoefficientGeneral {
  uint32_t Ident = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroSimulation = 0;
  uint32_t NumeroJeuCoefficient = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint16_t Coefficient = 0;
};
TS_DECRIRE_RECORD(TypeCoefficientGeneral, (Ident, NumeroMatiere, NumeroSimulation, NumeroJeuCoefficient, NumeroClasse, NumeroPeriodeNotation, Coefficient))
class TXiCoefficientGeneral : public TXiSco<TypeCoefficientGeneral> {
 public:
  TS_CLASSE(TXiCoefficientGeneral, TXiSco<TypeCoefficientGeneral>)
  TXiCoefficientGeneral() = default;

 protected:
  ~TXiCoefficientGeneral() override = default;
};

// A pupil's examination grade for a meta-subject and a period. It belongs to no assignment, so it
// is not found among the rows of TypeNoteDEleve.
struct TypeNoteExamen {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint16_t Note = 0;
};
TS_DECRIRE_RECORD(TypeNoteExamen, (Ident, NumeroEleve, NumeroMetaMatiere, NumeroPeriodeNotation, Note))
class TXiNoteExamen : public TXiSco<TypeNoteExamen> {
 public:
  TS_CLASSE(TXiNoteExamen, TXiSco<TypeNoteExamen>)
  TXiNoteExamen() = default;

 protected:
  ~TXiNoteExamen() override = default;
};

// Gives a class a pillar within a stage. The stage is needed because the same pillar can be
// attached to several stages, each with its own settings.
struct TypeRelationClassePilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  uint32_t NumeroPalier = 0;
};
TS_DECRIRE_RECORD(TypeRelationClassePilierDeCompetence,
                  (Ident, NumeroClasse, NumeroPilierDeCompetence, NumeroPalier))
class TXiRelationClassePilierDeCompetence : public TXiSco<TypeRelationClassePilierDeCompetence> {
 public:
  TS_CLASSE(TXiRelationClassePilierDeCompetence, TXiSco<TypeRelationClassePilierDeCompetence>)
  TXiRelationClassePilierDeCompetence() = default;

 protected:
  ~TXiRelationClassePilierDeCompetence() override = default;
};

// Adds a class to a simulation. The simulation's row holds no class itself, so an empty simulation
// is one with no row here.
struct TypeRelationClasseSimulation {
  uint32_t Ident = 0;
  uint32_t NumeroSimulation = 0;
  uint32_t NumeroClasse = 0;
};
TS_DECRIRE_RECORD(TypeRelationClasseSimulation, (Ident, NumeroSimulation, NumeroClasse))
class TXiRelationClasseSimulation : public TXiSco<TypeRelationClasseSimulation> {
 public:
  TS_CLASSE(TXiRelationClasseSimulation, TXiSco<TypeRelationClasseSimulation>)
  TXiRelationClasseSimulation() = default;

 protected:
  ~TXiRelationClasseSimulation() override = default;
};

// Assigns a set of coefficients to a pupil. The period is stored here as well as in the set, so
// both should name the same one when the row is written.
struct TypeRelationEleveJeuCoefficient {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroJeuCoefficient = 0;
  uint32_t NumeroPeriodeNotation = 0;
};
TS_DECRIRE_RECORD(TypeRelationEleveJeuCoefficient,
                  (Ident, NumeroEleve, NumeroJeuCoefficient, NumeroPeriodeNotation))
class TXiRelationEleveJeuCoefficient : public TXiSco<TypeRelationEleveJeuCoefficient> {
 public:
  TS_CLASSE(TXiRelationEleveJeuCoefficient, TXiSco<TypeRelationEleveJeuCoefficient>)
  TXiRelationEleveJeuCoefficient() = default;

 protected:
  ~TXiRelationEleveJeuCoefficient() override = default;
};

// The resources concerned by a workbook detachment. The resource is a kind with a number,
// Professeur at first, and each relation has its own domain and subject, which may differ from
// those of the detachment.
struct TypeRelationDetachementCDTRessource {
  uint32_t Ident = 0;
  uint32_t NumeroDetachementCDT = 0;
  uint32_t NumeroRessource = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  TypeDomaine DomaineRelation;
  uint32_t NumeroMatiere = 0;
};
TS_DECRIRE_RECORD(TypeRelationDetachementCDTRessource,
                  (Ident, NumeroDetachementCDT, NumeroRessource, GenreRessource, DomaineRelation, NumeroMatiere))
class TXiRelationDetachementCDTRessource : public TXiSco<TypeRelationDetachementCDTRessource> {
 public:
  TS_CLASSE(TXiRelationDetachementCDTRessource, TXiSco<TypeRelationDetachementCDTRessource>)
  TXiRelationDetachementCDTRessource() = default;

 protected:
  ~TXiRelationDetachementCDTRessource() override = default;
};

// A licence: an owner's right to a digital textbook, with its activation key, its status and its
// end date. The owner is a kind with a number, PIM_Professeur at first. The key belongs to this
// pair and not to the textbook, so two owners of one textbook each have their own row.
struct TypeRelationIManuelProprietaire {
  uint32_t Ident = 0;
  uint32_t NumeroIManuel = 0;
  TypeGenreProprietaireIManuel GenreProprietaire = PIM_Professeur;
  uint32_t NumeroProprietaire = 0;
  UString CleActivation;
  int32_t Statut = 0;
  TDateTime DateFinValidite;
};
TS_DECRIRE_RECORD(TypeRelationIManuelProprietaire,
                  (Ident, NumeroIManuel, GenreProprietaire, NumeroProprietaire, CleActivation, Statut, DateFinValidite))
class TXiRelationIManuelProprietaire : public TXiSco<TypeRelationIManuelProprietaire> {
 public:
  TS_CLASSE(TXiRelationIManuelProprietaire, TXiSco<TypeRelationIManuelProprietaire>)
  TXiRelationIManuelProprietaire() = default;

 protected:
  ~TXiRelationIManuelProprietaire() override = default;
};

// Links a textbook to those who use it. The kind starts at Groupe, whereas other rows here with a
// TypeGenreRessource start at Professeur, so do not rely on a common default when copying code
// between them.
struct TypeRelationIManuelRessource {
  uint32_t Ident = 0;
  uint32_t NumeroIManuel = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Groupe;
  uint32_t NumeroRessource = 0;
};
TS_DECRIRE_RECORD(TypeRelationIManuelRessource,
                  (Ident, NumeroIManuel, GenreRessource, NumeroRessource))
class TXiRelationIManuelRessource : public TXiSco<TypeRelationIManuelRessource> {
 public:
  TS_CLASSE(TXiRelationIManuelRessource, TXiSco<TypeRelationIManuelRessource>)
  TXiRelationIManuelRessource() = default;

 protected:
  ~TXiRelationIManuelRessource() override = default;
};

// Attaches a staff member to an item and level pair, for one class. NumeroRelationItemNiveau is
// the Ident of a TypeRelationItemNiveau row, not an item number, so finding the item takes one
// more lookup.
struct TypeRelationItemNiveauPersonnel {
  uint32_t Ident = 0;
  uint32_t NumeroPersonnel = 0;
  uint32_t NumeroRelationItemNiveau = 0;
  uint32_t NumeroClasse = 0;
};
TS_DECRIRE_RECORD(TypeRelationItemNiveauPersonnel,
                  (Ident, NumeroPersonnel, NumeroRelationItemNiveau, NumeroClasse))
class TXiRelationItemNiveauPersonnel : public TXiSco<TypeRelationItemNiveauPersonnel> {
 public:
  TS_CLASSE(TXiRelationItemNiveauPersonnel, TXiSco<TypeRelationItemNiveauPersonnel>)
  TXiRelationItemNiveauPersonnel() = default;

 protected:
  ~TXiRelationItemNiveauPersonnel() override = default;
};

// The same link as for staff, with a teacher's number. The two are separate tables, so listing the
// people on a pair means reading both.
struct TypeRelationItemNiveauProfesseur {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroRelationItemNiveau = 0;
  uint32_t NumeroClasse = 0;
};
TS_DECRIRE_RECORD(TypeRelationItemNiveauProfesseur,
                  (Ident, NumeroProfesseur, NumeroRelationItemNiveau, NumeroClasse))
class TXiRelationItemNiveauProfesseur : public TXiSco<TypeRelationItemNiveauProfesseur> {
 public:
  TS_CLASSE(TXiRelationItemNiveauProfesseur, TXiSco<TypeRelationItemNiveauProfesseur>)
  TXiRelationItemNiveauProfesseur() = default;

 protected:
  ~TXiRelationItemNiveauProfesseur() override = default;
};

// A subject chosen by a pupil. GenreAnnee starts at IA_EnCours, so the choices of another year
// need it set, and a list of current subjects has to filter on it.
struct TypeRelationMatiereEleve {
  uint32_t Ident = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroEleve = 0;
  uint32_t Ordre = 0;
  TypeGenreAnnee GenreAnnee = IA_EnCours;
  TypeModaliteDElection ModaliteDElection = TypeModaliteDElection::SansModalite;
};
TS_DECRIRE_RECORD(TypeRelationMatiereEleve,
                  (Ident, NumeroMatiere, NumeroEleve, Ordre, GenreAnnee, ModaliteDElection))
class TXiRelationMatiereEleve : public TXiSco<TypeRelationMatiereEleve> {
 public:
  TS_CLASSE(TXiRelationMatiereEleve, TXiSco<TypeRelationMatiereEleve>)
  TXiRelationMatiereEleve() = default;

 protected:
  ~TXiRelationMatiereEleve() override = default;
};


// The workbook page of a lesson over a domain. It has no text to publish itself: contents and
// homework are attached by TypeRelationCahierDeTexteElement. Publie starts false, so a page is
// kept back until it is set, and CommentairePrive has its own field apart from the attached
// elements.
struct TypeCahierDeTexte {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0;
  TypeDomaine Domaine;
  bool Publie = false;
  UString CommentairePrive;
  uint32_t NumeroDetachementCDT = 0;
};
TS_DECRIRE_RECORD(TypeCahierDeTexte, (Ident, NumeroCours, Domaine, Publie, CommentairePrive, NumeroDetachementCDT))
class TXiCahierDeTexte : public TXiSco<TypeCahierDeTexte> {
 public:
  TS_CLASSE(TXiCahierDeTexte, TXiSco<TypeCahierDeTexte>)
  TXiCahierDeTexte() = default;

 protected:
  ~TXiCahierDeTexte() override = default;
};


// A class council in a session. NumeroCours ties it to a lesson row, and no class or place is
// repeated here; those who are called are listed in TypeConvocationConseil.
struct TypeConseilDeClasse {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  uint32_t NumeroCours = 0;
  TDateTime ClotureNotes = 0;
  TColor CouleurConseil = 0;
};
TS_DECRIRE_RECORD(TypeConseilDeClasse, (Ident, NumeroSession, NumeroCours, ClotureNotes, CouleurConseil))
class TXiConseilDeClasse : public TXiSco<TypeConseilDeClasse> {
 public:
  TS_CLASSE(TXiConseilDeClasse, TXiSco<TypeConseilDeClasse>)
  TXiConseilDeClasse() = default;

 protected:
  ~TXiConseilDeClasse() override = default;
};


// One person called to a council, as a kind with a number. The kind starts at GCC_President and
// EstObligatoire at false, so an ordinary participant needs the kind set, and a required one the
// flag.
struct TypeConvocationConseil {
  uint32_t Ident = 0;
  uint32_t NumeroConseil = 0;
  TypeGenreConvocationConseil GenreConvoque = GCC_President;
  uint32_t NumeroConvoque = 0;
  bool EstObligatoire = false;
};
TS_DECRIRE_RECORD(TypeConvocationConseil, (Ident, NumeroConseil, GenreConvoque, NumeroConvoque, EstObligatoire))
class TXiConvocationConseil : public TXiSco<TypeConvocationConseil> {
 public:
  TS_CLASSE(TXiConvocationConseil, TXiSco<TypeConvocationConseil>)
  TXiConvocationConseil() = default;

 protected:
  ~TXiConvocationConseil() override = default;
};


// A lesson that stands in the way of a session. A lesson that may go ahead has to have its
// Priorite changed, since the row starts as obligatory.
struct TypeCoursGenantSession {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  uint32_t NumeroCours = 0;
  TypePrioriteCoursGenant Priorite = pcgObligatoire;
};
TS_DECRIRE_RECORD(TypeCoursGenantSession, (Ident, NumeroSession, NumeroCours, Priorite))
class TXiCoursGenantSession : public TXiSco<TypeCoursGenantSession> {
 public:
  TS_CLASSE(TXiCoursGenantSession, TXiSco<TypeCoursGenantSession>)
  TXiCoursGenantSession() = default;

 protected:
  ~TXiCoursGenantSession() override = default;
};


// Places when a whole council cannot be held. There is no session number here: the council's row
// gives it, while the row for a participant names the session directly.
struct TypeIndisponibiliteConseil {
  uint32_t Ident = 0;
  uint32_t NumeroConseil = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
};
TS_DECRIRE_RECORD(TypeIndisponibiliteConseil, (Ident, NumeroConseil, PlaceDebut, PlaceFin))
class TXiIndisponibiliteConseil : public TXiSco<TypeIndisponibiliteConseil> {
 public:
  TS_CLASSE(TXiIndisponibiliteConseil, TXiSco<TypeIndisponibiliteConseil>)
  TXiIndisponibiliteConseil() = default;

 protected:
  ~TXiIndisponibiliteConseil() override = default;
};


// Puts a lesson content or a homework in a workbook page, at the rank given by Ordre.
struct TypeRelationCahierDeTexteElement {
  uint32_t Ident = 0;
  TypeGenreElementCDT GenreElementCDT = tGECDT_ContenuDeCours;
  uint32_t NumeroElementCDT = 0;
  uint32_t NumeroCahierDeTexte = 0;
  int32_t Ordre = 0;
  // The folder entry that the element was taken from, 0 when it did not come from a progression.
  // It names a row of TypeRelationDossierProgressionElement, not the folder itself.
  uint32_t NumeroRelationDossierProgressionElement = 0;
};
TS_DECRIRE_RECORD(TypeRelationCahierDeTexteElement,
                  (Ident, GenreElementCDT, NumeroElementCDT, NumeroCahierDeTexte, Ordre, NumeroRelationDossierProgressionElement))
class TXiRelationCahierDeTexteElement : public TXiSco<TypeRelationCahierDeTexteElement> {
 public:
  TS_CLASSE(TXiRelationCahierDeTexteElement, TXiSco<TypeRelationCahierDeTexteElement>)
  // The element is checked by its kind (the genre map); both tables are kept.
  TXiRelationCahierDeTexteElement(TXiClientServeur_* AContenusDeCours,
                                  TXiClientServeur_* ATravauxAFaire)
      : FContenusDeCours(AContenusDeCours), FTravauxAFaire(ATravauxAFaire) {}
  // As in the two other relations, the element alone is declared. The page number and the folder
  // entry are left to whatever else looks after them.
  void DeclarerReferencements() override;
  TXiClientServeur_* ContenusDeCours() const { return FContenusDeCours; }
  TXiClientServeur_* TravauxAFaire() const { return FTravauxAFaire; }

 protected:
  ~TXiRelationCahierDeTexteElement() override = default;

 private:
  TXiClientServeur_* FContenusDeCours;
  TXiClientServeur_* FTravauxAFaire;
};

// A lesson kept in place in spite of a council. Compare TypeCoursGenantSession, which sets the
// priority of a lesson for the whole session and not for one council.
struct TypeRelationConseilCoursMaintenu {
  uint32_t Ident = 0;
  uint32_t NumeroConseil = 0;
  uint32_t NumeroCoursMaintenu = 0;
};
TS_DECRIRE_RECORD(TypeRelationConseilCoursMaintenu, (Ident, NumeroConseil, NumeroCoursMaintenu))
class TXiRelationConseilCoursMaintenu : public TXiSco<TypeRelationConseilCoursMaintenu> {
 public:
  TS_CLASSE(TXiRelationConseilCoursMaintenu, TXiSco<TypeRelationConseilCoursMaintenu>)
  TXiRelationConseilCoursMaintenu() = default;

 protected:
  ~TXiRelationConseilCoursMaintenu() override = default;
};

// A pupil's overall result for a grading period: the mention, 0 when none was given, and a
// comment. Appreciations for a service are in TypeAppreciation.
struct TypeRelationPeriodeNotationEleve {
  uint32_t Ident = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMention = 0;
  UString Commentaire;
};
TS_DECRIRE_RECORD(TypeRelationPeriodeNotationEleve,
                  (Ident, NumeroPeriodeNotation, NumeroEleve, NumeroMention, Commentaire))
class TXiRelationPeriodeNotationEleve : public TXiSco<TypeRelationPeriodeNotationEleve> {
 public:
  TS_CLASSE(TXiRelationPeriodeNotationEleve, TXiSco<TypeRelationPeriodeNotationEleve>)
  TXiRelationPeriodeNotationEleve() = default;

 protected:
  ~TXiRelationPeriodeNotationEleve() override = default;
};

// As for items, the number stored is that of the sub-item and level pair, not of the sub-item.
struct TypeRelationSousItemNiveauPersonnel {
  uint32_t Ident = 0;
  uint32_t NumeroPersonnel = 0;
  uint32_t NumeroRelationSousItemNiveau = 0;
  uint32_t NumeroClasse = 0;
};
TS_DECRIRE_RECORD(TypeRelationSousItemNiveauPersonnel,
                  (Ident, NumeroPersonnel, NumeroRelationSousItemNiveau, NumeroClasse))
class TXiRelationSousItemNiveauPersonnel : public TXiSco<TypeRelationSousItemNiveauPersonnel> {
 public:
  TS_CLASSE(TXiRelationSousItemNiveauPersonnel, TXiSco<TypeRelationSousItemNiveauPersonnel>)
  TXiRelationSousItemNiveauPersonnel() = default;

 protected:
  ~TXiRelationSousItemNiveauPersonnel() override = default;
};

// The teachers' side of the preceding relation, with the same class and pair numbers; a change to
// one of the two structs usually concerns the other.
struct TypeRelationSousItemNiveauProfesseur {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroRelationSousItemNiveau = 0;
  uint32_t NumeroClasse = 0;
};
TS_DECRIRE_RECORD(TypeRelationSousItemNiveauProfesseur,
                  (Ident, NumeroProfesseur, NumeroRelationSousItemNiveau, NumeroClasse))
class TXiRelationSousItemNiveauProfesseur : public TXiSco<TypeRelationSousItemNiveauProfesseur> {
 public:
  TS_CLASSE(TXiRelationSousItemNiveauProfesseur, TXiSco<TypeRelationSousItemNiveauProfesseur>)
  TXiRelationSousItemNiveauProfesseur() = default;

 protected:
  ~TXiRelationSousItemNiveauProfesseur() override = default;
};

// Records a pupil against a homework, with the date it was done. Unlike the relations with a
// GenreElementCDT, the target can only be a homework, so the reference names one table directly.
struct TypeRelationTravailAFaireEleve {
  uint32_t Ident = 0;
  uint32_t NumeroTravailAFaire = 0;
  uint32_t NumeroEleve = 0;
  TDateTime DateRealisation;
};
TS_DECRIRE_RECORD(TypeRelationTravailAFaireEleve,
                  (Ident, NumeroTravailAFaire, NumeroEleve, DateRealisation))
class TXiRelationTravailAFaireEleve : public TXiSco<TypeRelationTravailAFaireEleve> {
 public:
  TS_CLASSE(TXiRelationTravailAFaireEleve, TXiSco<TypeRelationTravailAFaireEleve>)
  explicit TXiRelationTravailAFaireEleve(TXiClientServeur_* ATravauxAFaire)
      : FTravauxAFaire(ATravauxAFaire) {}
  // Declares the homework reference only if a homework table was given, so the table can be built
  // without one. The pupil's number is not declared here.
  void DeclarerReferencements() override;
  TXiClientServeur_* TravauxAFaire() const { return FTravauxAFaire; }

 protected:
  ~TXiRelationTravailAFaireEleve() override = default;

 private:
  // May be null, in which case no reference is declared. It has to be set before
  // DeclarerReferencements runs, which the constructor ensures.
  TXiClientServeur_* FTravauxAFaire;
};


// One appreciation text. Pupil and class are separate numbers, so the text can concern either.
// Rang tells apart several texts for the same service and period, which a search without it would
// mix up.
struct TypeAppreciation {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroService = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint32_t Rang = 0;
  UString Intitule;
  uint16_t Evolution = 0;
};
TS_DECRIRE_RECORD(TypeAppreciation, (Ident, NumeroEleve, NumeroClasse, NumeroService, NumeroPeriodeNotation, Rang, Intitule, Evolution))
class TXiAppreciation : public TXiSco<TypeAppreciation> {
 public:
  TS_CLASSE(TXiAppreciation, TXiSco<TypeAppreciation>)
  TXiAppreciation() = default;

 protected:
  ~TXiAppreciation() override = default;
};


// An appreciation for a whole year, by meta-subject and level. It has no grading period, unlike
// TypeAppreciation. Prioritaire serves to choose when several rows fit; it starts false, and
// nothing here limits it to one row.
struct TypeAppreciationAnnuelle {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroService = 0;
  bool Prioritaire = false;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeAppreciationAnnuelle, (Ident, NumeroEleve, NumeroMetaMatiere, NumeroNiveau, NumeroService, Prioritaire, Libelle))
class TXiAppreciationAnnuelle : public TXiSco<TypeAppreciationAnnuelle> {
 public:
  TS_CLASSE(TXiAppreciationAnnuelle, TXiSco<TypeAppreciationAnnuelle>)
  TXiAppreciationAnnuelle() = default;

 protected:
  ~TXiAppreciationAnnuelle() override = default;
};


// Says which meta-subject and kind of teaching of the record book a service stands for. A pupil's
// number can be given too, for a match that holds for that pupil; 0 names no pupil.
struct TypeCorrespondanceLivretScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroService = 0;
  uint32_t NumeroMetaMatiere = 0;
  TypeGenreEnseignement GenreEnseignement = EnsCommun;
  uint32_t NumeroEleve = 0;
};
TS_DECRIRE_RECORD(TypeCorrespondanceLivretScolaire,
                  (Ident, NumeroService, NumeroMetaMatiere, GenreEnseignement, NumeroEleve))
class TXiCorrespondanceLivretScolaire : public TXiSco<TypeCorrespondanceLivretScolaire> {
 public:
  TS_CLASSE(TXiCorrespondanceLivretScolaire, TXiSco<TypeCorrespondanceLivretScolaire>)
  TXiCorrespondanceLivretScolaire() = default;

 protected:
  ~TXiCorrespondanceLivretScolaire() override = default;
};


// One assignment of a service. Its grading periods are not in this row: TypeRelationDevoirService
// gives them for each service, so moving an assignment to another period means changing that
// relation.
struct TypeDevoir {
  uint32_t Ident = 0;
  // An identifier apart from Ident, which is only the number in this table. A copy made as a new
  // assignment needs its own, or two rows would share one identity.
  TGUID IdentifiantGUID;
  uint32_t NumeroService = 0;
  TDateTime DateDevoir = 0;
  uint16_t Coefficient = 0;
  UString NatureDevoir;
  // Average and gaps are stored with the assignment, while the grades are in TypeNoteDEleve.
  // Nothing here recomputes them, so code that changes a grade has to see to these as well.
  uint16_t Moyenne = 0;
  uint16_t EcartSup = 0;
  uint16_t EcartInf = 0;
  bool Verrouille = false;
  bool Facultatif = false;
  bool Bonus = false;
  UString Commentaire;
  uint16_t Bareme = 0;
  bool RamenerSur20 = false;
  bool ModificationClient = false;
  // Creation, publication and origin dates all start at 0 and are set separately, next to the
  // assignment's own DateDevoir. Take care which one is meant when sorting or filtering.
  TDateTime DateCreation = 0;
  TDateTime DatePublication = 0;
  TDateTime DateOrigine = 0;
  bool APSABrevet = false;
  uint32_t NumeroFichierExterneCorrige = 0;
  UString LibelleCorrige;
  bool EstExtraitListe = false;
  bool EstExtraitPeriode = false;
};
TS_DECRIRE_RECORD(TypeDevoir, (Ident, IdentifiantGUID, NumeroService, DateDevoir, Coefficient, NatureDevoir, Moyenne, EcartSup, EcartInf, Verrouille, Facultatif, Bonus, Commentaire, Bareme, RamenerSur20, ModificationClient, DateCreation, DatePublication, DateOrigine, APSABrevet, NumeroFichierExterneCorrige, LibelleCorrige, EstExtraitListe, EstExtraitPeriode))
class TXiDevoir : public TXiSco<TypeDevoir> {
 public:
  TS_CLASSE(TXiDevoir, TXiSco<TypeDevoir>)
  TXiDevoir() = default;

 protected:
  ~TXiDevoir() override = default;
};


// An evaluation of competences. It has two pairs of kind and number: the author, GIA_Administratif
// at first, and the resource, Professeur at first. What it evaluates is in
// TypeRelationEvaluationSousItem, and the pupils' results hang from that relation, not from this
// row.
struct TypeEvaluation {
  uint32_t Ident = 0;
  TGUID IdentifiantGUID;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  uint32_t NumeroService = 0;
  UString Libelle;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroMatiere = 0;
  UString Descriptif;
  TDateTime DateValidation = 0;
  bool AcquiseParDefaut = false;
  TDateTime DatePublication = 0;
  // Separate from DatePublication: a row can have a publication date and still be private, so code
  // that shows evaluations has to test both.
  bool Prive = false;
  TDateTime DateOrigine = 0;
  bool EstExtrait = false;
};
TS_DECRIRE_RECORD(TypeEvaluation, (Ident, IdentifiantGUID, GenreIndividu, NumeroIndividu, NumeroService, Libelle, GenreRessource, NumeroRessource, NumeroMatiere, Descriptif, DateValidation, AcquiseParDefaut, DatePublication, Prive, DateOrigine, EstExtrait))
class TXiEvaluation : public TXiSco<TypeEvaluation> {
 public:
  TS_CLASSE(TXiEvaluation, TXiSco<TypeEvaluation>)
  TXiEvaluation() = default;

 protected:
  ~TXiEvaluation() override = default;
};


// One run of a questionnaire, between two publication dates. The respondents' answers are in
// TypeRelationExecutionQCMRepondant, so the same questionnaire can be run again without losing the
// earlier ones.
struct TypeExecutionQCM {
  uint32_t Ident = 0;
  uint32_t NumeroQCM = 0;
  TDateTime DateDebutPublication = 0;
  TDateTime DateFinPublication = 0;
  TypeModeQuestionnaire ModeQuestionnaire = MQZ_NoteSans;
  // The assignment that receives the grades, 0 when there is none. It should be read with
  // ModeQuestionnaire, which starts at MQZ_NoteSans.
  uint32_t NumeroDevoir = 0;
  uint32_t NumeroRelationCDTElement = 0;
  bool AutoriserLaNavigation = false;
  TypeModeDiffusionCorrige ModeDiffusionCorrige = FBQ_CorrigeSans;
  TypeDuree DureeMaxQCM;
  bool MelangerLesQuestions = false;
  bool MelangerLesReponses = false;
  bool RessentiRepondant = false;
  int32_t NombreQuestionsSoumises = 0;
  bool PublierCorrige = false;
};
TS_DECRIRE_RECORD(TypeExecutionQCM, (Ident, NumeroQCM, DateDebutPublication, DateFinPublication, ModeQuestionnaire, NumeroDevoir, NumeroRelationCDTElement, AutoriserLaNavigation, ModeDiffusionCorrige, DureeMaxQCM, MelangerLesQuestions, MelangerLesReponses, RessentiRepondant, NombreQuestionsSoumises, PublierCorrige))
class TXiExecutionQCM : public TXiSco<TypeExecutionQCM> {
 public:
  TS_CLASSE(TXiExecutionQCM, TXiSco<TypeExecutionQCM>)
  TXiExecutionQCM() = default;

 protected:
  ~TXiExecutionQCM() override = default;
};


// Places an assignment in a service and in one or two grading periods; a secondary period of 0
// means that there is no second one. Code that gathers a period's assignments has to look at both
// fields.
struct TypeRelationDevoirService {
  uint32_t Ident = 0;
  uint32_t NumeroDevoir = 0;
  uint32_t NumeroService = 0;
  uint32_t NumeroPeriodeNotationPrincipale = 0;
  uint32_t NumeroPeriodeNotationSecondaire = 0;
};
TS_DECRIRE_RECORD(TypeRelationDevoirService,
                  (Ident, NumeroDevoir, NumeroService, NumeroPeriodeNotationPrincipale, NumeroPeriodeNotationSecondaire))
class TXiRelationDevoirService : public TXiSco<TypeRelationDevoirService> {
 public:
  TS_CLASSE(TXiRelationDevoirService, TXiSco<TypeRelationDevoirService>)
  TXiRelationDevoirService() = default;

 protected:
  ~TXiRelationDevoirService() override = default;
};

// A pupil's grade for an assignment. Note starts at 0 like any number, so a row added before the
// grade is known already reads as 0.
struct TypeNoteDEleve {
  uint32_t Ident = 0;
  uint16_t Note = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroDevoir = 0;
};
TS_DECRIRE_RECORD(TypeNoteDEleve, (Ident, Note, NumeroEleve, NumeroDevoir))
class TXiNoteDEleve : public TXiSco<TypeNoteDEleve> {
 public:
  TS_CLASSE(TXiNoteDEleve, TXiSco<TypeNoteDEleve>)
  TXiNoteDEleve() = default;

 protected:
  ~TXiNoteDEleve() override = default;
};

// Attaches a mask to a grade through NumeroNoteDEleve. The grade itself stays as it is in its own
// table, so code that honours the mask has to look here as well.
struct TypeMasqueNote {
  uint32_t Ident = 0;
  uint32_t NumeroNoteDEleve = 0;
  uint16_t Masque = 0;
};
TS_DECRIRE_RECORD(TypeMasqueNote, (Ident, NumeroNoteDEleve, Masque))
class TXiMasqueNote : public TXiSco<TypeMasqueNote> {
 public:
  TS_CLASSE(TXiMasqueNote, TXiSco<TypeMasqueNote>)
  TXiMasqueNote() = default;

 protected:
  ~TXiMasqueNote() override = default;
};

// A pupil's result for a pillar within a stage. The results for competences, elements and
// sub-items, and the brevet data, name this row in NumeroRelationElevePilier. They also repeat the
// pupil's number, which therefore has to be the same as here.
struct TypeRelationElevePilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  uint32_t NumeroPalier = 0;
  uint32_t NumeroService = 0;
  uint32_t NumeroNiveauDAcquisition = 0;
  UString Observation;
  TDateTime Date;
};
TS_DECRIRE_RECORD(TypeRelationElevePilierDeCompetence,
                  (Ident, NumeroEleve, NumeroPilierDeCompetence, NumeroPalier, NumeroService, NumeroNiveauDAcquisition, Observation, Date))
class TXiRelationElevePilierDeCompetence : public TXiSco<TypeRelationElevePilierDeCompetence> {
 public:
  TS_CLASSE(TXiRelationElevePilierDeCompetence, TXiSco<TypeRelationElevePilierDeCompetence>)
  TXiRelationElevePilierDeCompetence() = default;

 protected:
  ~TXiRelationElevePilierDeCompetence() override = default;
};

// What the brevet needs for a pupil: the pillar result, the head's opinion and the level reached
// for the common base, each as the number of a row elsewhere. DateAttestationSocle starts at 0 and
// is separate from that level, so a level without a date is possible.
struct TypeInfosBrevetEleve {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroPalier = 0;
  uint32_t NumeroRelationElevePilier = 0;
  uint32_t EvaluationA2LangueRegionale = 0;
  uint32_t NumeroAvisChefDEtablissement = 0;
  uint32_t NumeroNiveauDAcquisitionSocle = 0;
  TDateTime DateAttestationSocle = 0;
};
TS_DECRIRE_RECORD(TypeInfosBrevetEleve, (Ident, NumeroEleve, NumeroPalier, NumeroRelationElevePilier,
                                         EvaluationA2LangueRegionale, NumeroAvisChefDEtablissement,
                                         NumeroNiveauDAcquisitionSocle, DateAttestationSocle))
class TXiInfosBrevetEleve : public TXiSco<TypeInfosBrevetEleve> {
 public:
  TS_CLASSE(TXiInfosBrevetEleve, TXiSco<TypeInfosBrevetEleve>)
  TXiInfosBrevetEleve() = default;

 protected:
  ~TXiInfosBrevetEleve() override = default;
};

// A pupil's level in one competence. The author is a kind with a number. DateVerrou is stored
// apart from DateEvaluation, and nothing in this class stops a change to a locked row, so the code
// that edits results has to check it.
struct TypeRelationEleveCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroCompetence = 0;
  uint32_t NumeroRelationElevePilier = 0;
  uint32_t NumeroNiveauDAcquisition = 0;
  TDateTime DateEvaluation;
  TDateTime DateVerrou;
  bool Importee = false;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
};
TS_DECRIRE_RECORD(TypeRelationEleveCompetence,
                  (Ident, NumeroEleve, NumeroCompetence, NumeroRelationElevePilier, NumeroNiveauDAcquisition, DateEvaluation, DateVerrou, Importee, GenreIndividu, NumeroIndividu))
class TXiRelationEleveCompetence : public TXiSco<TypeRelationEleveCompetence> {
 public:
  TS_CLASSE(TXiRelationEleveCompetence, TXiSco<TypeRelationEleveCompetence>)
  TXiRelationEleveCompetence() = default;

 protected:
  ~TXiRelationEleveCompetence() override = default;
};

// A pupil's level in an element of a pillar, between the competence and the pillar. It has an
// observation but neither an author nor a lock date, unlike the result for a competence, so code
// shared by both cannot count on those.
struct TypeRelationEleveElementPilier {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroElementPilier = 0;
  uint32_t NumeroRelationElevePilier = 0;
  uint32_t NumeroNiveauDAcquisition = 0;
  TDateTime Date;
  UString Observation;
};
TS_DECRIRE_RECORD(TypeRelationEleveElementPilier,
                  (Ident, NumeroEleve, NumeroElementPilier, NumeroRelationElevePilier, NumeroNiveauDAcquisition, Date, Observation))
class TXiRelationEleveElementPilier : public TXiSco<TypeRelationEleveElementPilier> {
 public:
  TS_CLASSE(TXiRelationEleveElementPilier, TXiSco<TypeRelationEleveElementPilier>)
  TXiRelationEleveElementPilier() = default;

 protected:
  ~TXiRelationEleveElementPilier() override = default;
};

// The finest result, for one sub-item. It has the author and lock date of the competence result,
// but no Importee flag. Nothing here carries a level up to the competence or the pillar; that is
// left to the code that validates.
struct TypeRelationEleveSousItem {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroSousItem = 0;
  uint32_t NumeroRelationElevePilier = 0;
  uint32_t NumeroNiveauDAcquisition = 0;
  TDateTime Date;
  TDateTime DateVerrou;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
};
TS_DECRIRE_RECORD(TypeRelationEleveSousItem,
                  (Ident, NumeroEleve, NumeroSousItem, NumeroRelationElevePilier, NumeroNiveauDAcquisition, Date, DateVerrou, GenreIndividu, NumeroIndividu))
class TXiRelationEleveSousItem : public TXiSco<TypeRelationEleveSousItem> {
 public:
  TS_CLASSE(TXiRelationEleveSousItem, TXiSco<TypeRelationEleveSousItem>)
  TXiRelationEleveSousItem() = default;

 protected:
  ~TXiRelationEleveSousItem() override = default;
};

// What an evaluation covers. The evaluation is a kind with a number, tGE_Evaluation at first.
// Sub-item, competence and element are three separate numbers, so code has to see which ones are
// set, as those left at 0 name nothing.
struct TypeRelationEvaluationSousItem {
  uint32_t Ident = 0;
  TypeGenreEvaluation GenreEvaluation = tGE_Evaluation;
  uint32_t NumeroEvaluation = 0;
  uint32_t NumeroSousItem = 0;
  uint32_t NumeroCompetence = 0;
  uint32_t NumeroElementPilierDeCompetence = 0;
};
TS_DECRIRE_RECORD(TypeRelationEvaluationSousItem,
                  (Ident, GenreEvaluation, NumeroEvaluation, NumeroSousItem, NumeroCompetence, NumeroElementPilierDeCompetence))
class TXiRelationEvaluationSousItem : public TXiSco<TypeRelationEvaluationSousItem> {
 public:
  TS_CLASSE(TXiRelationEvaluationSousItem, TXiSco<TypeRelationEvaluationSousItem>)
  TXiRelationEvaluationSousItem() = default;

 protected:
  ~TXiRelationEvaluationSousItem() override = default;
};

// A pupil's level for one thing evaluated. It names the row of TypeRelationEvaluationSousItem, so
// getting back to the evaluation takes a lookup there first.
struct TypeRelationEvaluationEleve {
  uint32_t Ident = 0;
  uint32_t NumeroRelationEvaluationSousItem = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroNiveauDAcquisition = 0;
  TDateTime DateEvaluation;
  UString Observation;
};
TS_DECRIRE_RECORD(TypeRelationEvaluationEleve,
                  (Ident, NumeroRelationEvaluationSousItem, NumeroEleve, NumeroNiveauDAcquisition, DateEvaluation, Observation))
class TXiRelationEvaluationEleve : public TXiSco<TypeRelationEvaluationEleve> {
 public:
  TS_CLASSE(TXiRelationEvaluationEleve, TXiSco<TypeRelationEvaluationEleve>)
  TXiRelationEvaluationEleve() = default;

 protected:
  ~TXiRelationEvaluationEleve() override = default;
};

enum TypeEtatExecutionQCMPourRepondant : uint8_t { EQR_EnCours, EQR_Termine, EQR_DureeMaxDepassee };
// EQR_EnCours is 0 and the default, so a respondent's row counts as under way from the moment it
// is made until its state is changed.
TS_DECRIRE_ENUM(TypeEtatExecutionQCMPourRepondant, EQR_EnCours, EQR_Termine, EQR_DureeMaxDepassee)
struct TypeRelationExecutionQCMRepondant {
  uint32_t Ident = 0;
  uint32_t NumeroExecutionQCM = 0;
  // Respondent as a kind with a number, GRQ_Eleve at first. For a respondent who is not a pupil,
  // both fields have to be set.
  TypeGenreRepondantQuestionnaire GenreRepondant = GRQ_Eleve;
  uint32_t NumeroRepondant = 0;
  TypeEtatExecutionQCMPourRepondant EtatExecutionQCM = EQR_EnCours;
  TDateTime DTDemarrage;
  TDateTime DTArret;
  TypeXMLCompresse Reponses;
  // The respondent's own answer, as an integer. In TypeQCM and TypeExecutionQCM the field of the
  // same name is a bool that says whether it is asked for.
  int32_t RessentiRepondant = 0;
};
TS_DECRIRE_RECORD(TypeRelationExecutionQCMRepondant,
                  (Ident, NumeroExecutionQCM, GenreRepondant, NumeroRepondant, EtatExecutionQCM, DTDemarrage, DTArret, Reponses, RessentiRepondant))
class TXiRelationExecutionQCMRepondant : public TXiSco<TypeRelationExecutionQCMRepondant> {
 public:
  TS_CLASSE(TXiRelationExecutionQCMRepondant, TXiSco<TypeRelationExecutionQCMRepondant>)
  TXiRelationExecutionQCMRepondant() = default;

 protected:
  ~TXiRelationExecutionQCMRepondant() override = default;
};

// Says through which service and subject a pupil follows a meta-subject. The choice belongs to the
// pupil, so two pupils of a class can have different services for the same meta-subject.
struct TypeRelationMetaMatiereEleve {
  uint32_t Ident = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroService = 0;
  uint32_t NumeroMatiere = 0;
};
TS_DECRIRE_RECORD(TypeRelationMetaMatiereEleve,
                  (Ident, NumeroMetaMatiere, NumeroEleve, NumeroService, NumeroMatiere))
class TXiRelationMetaMatiereEleve : public TXiSco<TypeRelationMetaMatiereEleve> {
 public:
  TS_CLASSE(TXiRelationMetaMatiereEleve, TXiSco<TypeRelationMetaMatiereEleve>)
  TXiRelationMetaMatiereEleve() = default;

 protected:
  ~TXiRelationMetaMatiereEleve() override = default;
};

// The settings of a service for one grading period: its coefficients, rounding, bonus and credits.
// Being held for each period, they can change from one to the next without affecting averages
// already set up for another. PeriodeActive starts false, so a row that is merely added does not
// mark the period as in use.
struct TypeRelationPeriodeNotationService {
  uint32_t Ident = 0;
  uint16_t CoefficientNoteHaute = 0;
  uint16_t CoefficientNoteBasse = 0;
  uint32_t NumeroService = 0;
  uint32_t NumeroPeriodeNotation = 0;
  bool PeriodeActive = false;
  bool MoyenneParSousMatiere = false;
  bool AvecBonus = false;
  bool UniquementNotesSupA10 = false;
  bool RefBulletinSurLaClasse = false;
  uint16_t CoefficientService = 0;
  // Rounding of the pupil's average is kept apart from ArrondiMoyClasseGroupe, for the class or
  // group. Both are 8-bit codes without an enum here, and changing one leaves the other alone.
  uint8_t Arrondi = 0;
  uint8_t ArrondiMoyClasseGroupe = 0;
  uint32_t VolumeHoraire = 0;
  int32_t NombreECTS = 0;
  uint16_t SeuilAcquisitionECTS = 0;
};
TS_DECRIRE_RECORD(TypeRelationPeriodeNotationService,
                  (Ident, CoefficientNoteHaute, CoefficientNoteBasse, NumeroService, NumeroPeriodeNotation, PeriodeActive, MoyenneParSousMatiere, AvecBonus, UniquementNotesSupA10, RefBulletinSurLaClasse, CoefficientService, Arrondi, ArrondiMoyClasseGroupe, VolumeHoraire, NombreECTS, SeuilAcquisitionECTS))
class TXiRelationPeriodeNotationService : public TXiSco<TypeRelationPeriodeNotationService> {
 public:
  TS_CLASSE(TXiRelationPeriodeNotationService, TXiSco<TypeRelationPeriodeNotationService>)
  TXiRelationPeriodeNotationService() = default;

 protected:
  ~TXiRelationPeriodeNotationService() override = default;
};


// The credits of a pupil for a service in a period, reached through the Ident of
// TypeRelationPeriodeNotationService. The credits on offer are in that row's NombreECTS; this row
// has its own number, so the two can differ.
struct TypeECTSEleve {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroRelationPeriodeNotationService = 0;
  int32_t NbECTS = 0;
};
TS_DECRIRE_RECORD(TypeECTSEleve, (Ident, NumeroEleve, NumeroRelationPeriodeNotationService, NbECTS))
class TXiECTSEleve : public TXiSco<TypeECTSEleve> {
 public:
  TS_CLASSE(TXiECTSEleve, TXiSco<TypeECTSEleve>)
  TXiECTSEleve() = default;

 protected:
  ~TXiECTSEleve() override = default;
};


// A pupil's bonus for a service in a period. Whether bonuses count is said by AvecBonus in the row
// that NumeroRelationPeriodeNotationService names, so the value can remain here while it is
// switched off.
struct TypeRelationEleveService {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroRelationPeriodeNotationService = 0;
  uint16_t Bonus = 0;
};
TS_DECRIRE_RECORD(TypeRelationEleveService,
                  (Ident, NumeroEleve, NumeroRelationPeriodeNotationService, Bonus))
class TXiRelationEleveService : public TXiSco<TypeRelationEleveService> {
 public:
  TS_CLASSE(TXiRelationEleveService, TXiSco<TypeRelationEleveService>)
  TXiRelationEleveService() = default;

 protected:
  ~TXiRelationEleveService() override = default;
};

// Like the homework table, this one is made by the macro alone, without fields listed here. It
// comes last, so a table added after it has to follow it in the order of the base.
TS_TABLE_SCO_MINIMALE(VisaCahierDeTexte)

}  // namespace tessaron
