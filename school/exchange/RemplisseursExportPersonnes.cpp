#include "school/exchange/RemplisseursExportPersonnes.h"

#include <algorithm>

#include "school/exchange/RemplisseursExport.h"
#include "school/model/forecast/TableSco_RelationProfAHE.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_CompagnieAssurance.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_MotifDeSortie.h"
#include "school/model/life/TableSco_Mutuelle.h"
#include "school/model/life/TableSco_Provenance.h"
#include "school/model/life/TableSco_RaisonNonCotisationMutuelle.h"
#include "school/model/life/TableSco_RegimeEleve.h"
#include "school/model/life/TableSco_RegimeSortie.h"
#include "school/model/life/TableSco_StatutEleve.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_ContraintesProfesseur.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_FonctionPersonnel.h"
#include "school/model/people/TableSco_FonctionProf.h"
#include "school/model/people/TableSco_Grade.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_LienParente.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_Profession.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TableSco_Situation.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_ModaliteAffectation.h"
#include "school/model/structure/TableSco_ModaliteService.h"
#include "school/model/structure/TableSco_NatureSupport.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_Ville.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/people/RequetesVisuProfesseur.h"
#include "school/queries/structure/RequetesGroupe.h"
#include "school/queries/timetable/RequetesCacheRessourceOccupation.h"
#include "school/queries/timetable/RequetesCours.h"

namespace tessaron {

namespace {

uint8_t GLongueurNumeroInseeExport = KLongueurNumeroInseeExportDefaut;

// A person's record with its contact data (empty when it has none).
template <class T>
struct TPersonneExport {
  uint32_t Numero;
  const T* Fiche;
  TypeCoordonnees Adresse;
};

template <class T>
TRegleValeurExport<TPersonneExport<T>> SurFichePersonneExport(TRegleValeurExport<T> ARegle) {
  return [ARegle](const TPersonneExport<T>& p, const TContexteExportTables& c) {
    return ARegle(*p.Fiche, c);
  };
}
template <class T>
TRegleValeurExport<TPersonneExport<T>> AdressePersonneExport(UString TypeCoordonnees::*AChamp) {
  return [AChamp](const TPersonneExport<T>& p, const TContexteExportTables&) {
    return TValeurExport::DeTexte(p.Adresse.*AChamp);
  };
}
template <class T>
TRegleValeurExport<TPersonneExport<T>> AccordPersonneExport(bool TypeCoordonnees::*AChamp) {
  return [AChamp](const TPersonneExport<T>& p, const TContexteExportTables&) {
    return TValeurExport::DeLogique(p.Adresse.*AChamp);
  };
}
template <class T, class X>
TRegleValeurExport<TPersonneExport<T>> LieuPersonneExport(uint32_t TypeCoordonnees::*AChamp,
                                                          X* (TBaseXiSco::*AXi)() const) {
  const auto r = regles_export::Reference(AChamp, AXi);
  return
      [r](const TPersonneExport<T>& p, const TContexteExportTables& c) { return r(p.Adresse, c); };
}
// The department of the address, else that of its town.
template <class T>
TRegleValeurExport<TPersonneExport<T>> DepartementPersonneExport() {
  return [](const TPersonneExport<T>& p, const TContexteExportTables& c) {
    uint32_t d = p.Adresse.NumeroDepartement;
    if (d == 0)
      if (const TypeVille* v = c.Base->XiVille()->TrouverArticle(p.Adresse.NumeroVille))
        d = v->NumeroDepartement;
    return TValeurExport::DeNombre(c.Base->XiDepartement()->GetIdent(d));
  };
}
template <class T>
TRegleValeurExport<TPersonneExport<T>> PortablePersonneExport(bool AIndicatif) {
  return [AIndicatif](const TPersonneExport<T>& p, const TContexteExportTables&) {
    return TValeurExport::DeTexte(AIndicatif ? p.Adresse.TelephonePortable.Indicatif
                                             : p.Adresse.TelephonePortable.Numero);
  };
}

template <class T>
void RemplirPersonnesExport(IExportTable& ATable, const TContexteExportTables& AContexte,
                            TXiClientServeur<T>& AXi,
                            const TColonnesExport<TPersonneExport<T>>& AColonnes,
                            const std::function<bool(uint32_t)>& AFiltre = {}) {
  TEcrivainTableExportee<TPersonneExport<T>> e(ATable, AContexte, AColonnes);
  TParcoursIndex p = AXi.DebutParcours();
  for (const T* r = nullptr; AXi.ParcoursSuivant(p, r);) {
    if (AFiltre && !AFiltre(p.NumeroCourant)) continue;
    TPersonneExport<T> l{p.NumeroCourant, r, {}};
    AContexte.Base->XiCoordonnees()->Lire(r->NumeroCoordonnees, l.Adresse);
    e.EcrireLigne(l);
  }
}

bool ElevePresentExport(const TContexteExportTables& c, uint32_t AEleve) {
  return !c.FiltreEtablissement || c.Base->RequetesEleve()->EstEleveDeLEtablissementALaDate(
                                       AEleve, c.NumeroEtablissement, c.DateExport, false);
}

}  // namespace

uint8_t LongueurNumeroInseeExport() {
  return GLongueurNumeroInseeExport;
}
void SetLongueurNumeroInseeExport(uint8_t ALongueur) {
  GLongueurNumeroInseeExport = ALongueur ? ALongueur : KLongueurNumeroInseeExportDefaut;
}

void RemplirExportProfesseur(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeProfesseur;
  using P = TPersonneExport<T>;
  auto F = [](TRegleValeurExport<T> r) { return SurFichePersonneExport<T>(std::move(r)); };
  auto Contrainte = [](uint32_t TypeContraintesProfesseur::*AChamp, bool AEnMinutes) {
    return [AChamp, AEnMinutes](const P& p, const TContexteExportTables& c) {
      const TypeContraintesProfesseur* x =
          c.Base->XiContraintesProfesseur()->TrouverArticle(p.Fiche->NumeroContraintes);
      const double v = x ? x->*AChamp : 0;
      return TValeurExport::DeNombre(
          AEnMinutes ? v * TGrilleMinutesExport::DeLaBase(c).MinutesParPlace : v);
    };
  };
  auto ContrainteLogique = [](bool TypeContraintesProfesseur::*AChamp) {
    return [AChamp](const P& p, const TContexteExportTables& c) {
      const TypeContraintesProfesseur* x =
          c.Base->XiContraintesProfesseur()->TrouverArticle(p.Fiche->NumeroContraintes);
      return TValeurExport::DeLogique(x && x->*AChamp);
    };
  };
  // The teacher's AHE hours of the school's entries (AHE) or of the
  // academy's (DECHARGE), in minutes.
  auto HeuresAHE = [](TypeGenreAHE AGenre) {
    return [AGenre](const P& p, const TContexteExportTables& c) {
      return TValeurExport::DeNombre(
          DureeEnMinutesExport(c.Base->XiRelationProfAHE()->DureeAHEDeGenre(p.Numero, AGenre)));
    };
  };
  TColonnesExport<P> l = {
      {u"IDENT", GCE_Num, 10, u"Identifiant du professeur", F(Ident<T>())},
      {u"CIVILITE", GCE_Num, 10, u"Civilité du professeur",
       F(Reference(&T::NumeroCivilite, &TBaseXiSco::XiCivilite))},
      {u"NOM", GCE_Chaine, 30, u"Nom du professeur", F(Texte(&T::Nom))},
      {u"PRENOM", GCE_Chaine, 16, u"Prénom du professeur", F(Texte(&T::Prenom))},
      {u"ABREVIAT", GCE_Chaine, 5, u"Abrévation du nom du professeur",
       F(Texte(&T::AbreviationNom))},
      {u"QUOTITE", GCE_Num, 6, u"Quotite du professeur", F(DureeMinutes(&T::QuotiteService))},
      {u"QUOTITEAN", GCE_Num, 6, u"Quotite Annuelle en Minute du professeur",
       F(DureeMinutes(&T::QuotiteAnnuelle))},
      {u"AHE", GCE_Num, 6, u"Activité Hors Enseignement du professeur", HeuresAHE(Etablissement)},
      {u"NUMIND", GCE_Chaine, 10, u"Identifiant STS du profeseur", F(Texte(&T::NumeroIndividu))},
      {u"MH", GCE_Num, 10, u"Nombres maximum d'heures par jours en minute d'un professeur",
       Contrainte(&TypeContraintesProfesseur::MaxHeuresParJour, true)},
      {u"MHM", GCE_Num, 10, u"Nombres maximum d'heures par matinée en minute d'un professeur",
       Contrainte(&TypeContraintesProfesseur::MaxHeuresMatin, true)},
      {u"MHS", GCE_Num, 10, u"Nombres Maximum d'heures par après-midi en minute d'un professeur",
       Contrainte(&TypeContraintesProfesseur::MaxHeuresApresMidi, true)},
      {u"JLG", GCE_Num, 2, u"Jours libres garantis pour un professeur",
       Contrainte(&TypeContraintesProfesseur::JoursLibresGarantis, false)},
      {u"DJLG", GCE_Num, 2, u"demi-journées libres garanties pour un professeur",
       Contrainte(&TypeContraintesProfesseur::DemiJoursLibresGarantis, false)},
      {u"STATUT", GCE_Chaine, 12, u"Statut du professeur",
       [](const P& p, const TContexteExportTables& c) {
         UString t;
         c.Base->RequetesVisuProfesseur()->GetLibelleStatut(p.Numero, t);
         return TValeurExport::DeTexte(t);
       }},
      {u"INFOSPROF", GCE_Chaine, 40, u"Information professeur", F(Texte(&T::Infos))},
      {u"HSMAX", GCE_Num, 10, u"Maximum d'heures du service en minute",
       F(DureeMinutes(&T::MaxHeuresServices))},
      {u"NBOCCUR", GCE_Num, 5, u"Nombre d'occurence maximum du professeur",
       F(Nombre(&T::NombreDOccurences))},
      {u"DJABS", GCE_Num, 2, u"Demi-Journée d'absence du professeur",
       [](const P& p, const TContexteExportTables& c) {
         return TValeurExport::DeNombre(
             c.Base->RequetesCacheRessourceOccupation()->NbDemiJourneesAbsenceProfesseur(p.Numero));
       }},
      {u"REMPLACANT", GCE_Num, 1, u"Statut de remplaçant potentiel",
       F(Logique(&T::RemplacantPotentiel))},
      {u"DECHARGE", GCE_Num, 6, u"Décharge du professeur", HeuresAHE(Academie)},
      {u"EMAIL", GCE_Chaine, 60, u"Email du professeur",
       AdressePersonneExport<T>(&TypeCoordonnees::Email)},
      {u"DATENAIS", GCE_Date, 8, u"Date de naissance du professeur", F(Date(&T::DateNaissance))},
      {u"IVILLENAIS", GCE_Num, 10, u"Ville de naissance du professeur",
       F(Reference(&T::NumeroVilleNaissance, &TBaseXiSco::XiVille))},
      {u"ACCEPTESMS", GCE_Num, 1, u"Acceptation des SMS par le professeur",
       AccordPersonneExport<T>(&TypeCoordonnees::SMSAutorise)},
      {u"ACCEMAIL", GCE_Num, 1, u"Acceptation des emails par le professeur",
       AccordPersonneExport<T>(&TypeCoordonnees::EmailAutorise)},
      {u"ACCOURRIER", GCE_Num, 1, u"Acceptation des courriers du professeur",
       AccordPersonneExport<T>(&TypeCoordonnees::CourrierPapierAutorise)},
      {u"INFOGENE", GCE_Num, 1, u"Acceptation des informations de l'établissement",
       F(Logique(&T::DestinataireInfosGenerales))},
      {u"INFOPARENT", GCE_Num, 1, u"Acceptation des information des parents",
       F(Logique(&T::DestinataireInfosParent))},
      {u"JEUNEFILLE", GCE_Chaine, 30, u"Nom de Jeune Fille du professeur",
       F(Texte(&T::NomJeuneFille))},
      {u"ADRESSE1", GCE_Chaine, 32, u"Adresse ligne 1 du professeur",
       AdressePersonneExport<T>(&TypeCoordonnees::Adresse1)},
      {u"ADRESSE2", GCE_Chaine, 32, u"Adresse ligne 2 du professeur",
       AdressePersonneExport<T>(&TypeCoordonnees::Adresse2)},
      {u"ADRESSE3", GCE_Chaine, 32, u"Adresse ligne 3 du professeur",
       AdressePersonneExport<T>(&TypeCoordonnees::Adresse3)},
      {u"ADRESSE4", GCE_Chaine, 32, u"Adresse ligne 4 du professeur",
       AdressePersonneExport<T>(&TypeCoordonnees::Adresse4)},
      {u"CODEPOSTAL", GCE_Chaine, 10, u"Code postal du professeur",
       AdressePersonneExport<T>(&TypeCoordonnees::CodePostal)},
      {u"IVILLE", GCE_Num, 10, u"Ville du professeur",
       LieuPersonneExport<T>(&TypeCoordonnees::NumeroVille, &TBaseXiSco::XiVille)},
      {u"IPAYS", GCE_Num, 10, u"Pays du professeur",
       LieuPersonneExport<T>(&TypeCoordonnees::NumeroPays, &TBaseXiSco::XiPays)},
      {u"NUMEROTEL1", GCE_Chaine, 20, u"Téléphone fixe du professeur",
       AdressePersonneExport<T>(&TypeCoordonnees::TelephoneFixe)},
      {u"NUMEROTEL2", GCE_Chaine, 20, u"Téléphone portable du professeur",
       PortablePersonneExport<T>(false)},
      {u"INDICATIF", GCE_Chaine, 20, u"Indicatif portable du professeur",
       PortablePersonneExport<T>(true)},
      {u"NUMINSEE", GCE_Chaine, LongueurNumeroInseeExport(),
       u"Numéro de sécurité social du professeur", F(Texte(&T::NumeroInsee))},
      {u"IAUTH", GCE_Num, 10, u"Identifiant d'authentification du professeur",
       F(Reference(&T::NumeroAuthentifiant, &TBaseXiSco::XiAuthentifiant))},
      {u"IAUTHENT", GCE_Num, 10, u"Identifiant d'authentification ENT du professeur",
       F(Reference(&T::NumeroAuthentifiantENT, &TBaseXiSco::XiAuthentifiant))},
      {u"IAUTHCAS", GCE_Num, 10, u"Identifiant d'authentification CAS du professeur",
       F(Reference(&T::NumeroAuthentifiantCAS, &TBaseXiSco::XiAuthentifiant))},
      {u"IAUTHMv", GCE_Num, 10, u"Identifiant d'authentification Tulvanex",
       F(Reference(&T::NumeroAuthentifiantTulvanex, &TBaseXiSco::XiAuthentifiant))},
      {u"TRAVDEMIJ", GCE_Num, 1, u"Travail en demi-journée du professeur",
       ContrainteLogique(&TypeContraintesProfesseur::TravailEnDemiJournee)},
      {u"MAXMATTRAV", GCE_Num, 4, u"Maximum de travail pour la matinée du professeur",
       Contrainte(&TypeContraintesProfesseur::MaxMatinsTravailles, false)},
      {u"MAXAMTRAV", GCE_Num, 4, u"Maximum de travail pour l'après-Midi du professeur",
       Contrainte(&TypeContraintesProfesseur::MaxApresMidisTravailles, false)},
      {u"NBHEURESP1", GCE_Num, 6, u"Nombres d'heures (P1) du professeur",
       F(Nombre(&T::NombreHeuresP1))},
      {u"DIPLOME", GCE_Chaine, 60, u"Diplôme du professeur", F(Texte(&T::Diplome))},
      {u"DURCOMPSER", GCE_Num, 8, u"Inutilisé, laissé pour compatibilité avec anciens formats", {}},
      {u"COMMENT", GCE_Chaine, 255, u"Commentaire VS du professeur", F(Texte(&T::Commentaire))},
      {u"DATEECHELO", GCE_Date, 8, u"Date d'entrée de l'echelon du professeur ",
       F(Date(&T::DateEntreeEchelon))},
      {u"NOTEINSPE", GCE_Num, 6, u"Note de l'inspection du professeur",
       F(Nombre(&T::NoteInspection))},
      {u"IINSPEC", GCE_Num, 10, u"Inspecteur du professeur",
       F(Reference(&T::NumeroInspecteur, &TBaseXiSco::XiInspecteurPedagogique))},
      {u"IMATPREF", GCE_Num, 10, u"Matière préférentielle du professeur ",
       F(Reference(&T::NumeroMatierePref, &TBaseXiSco::XiMatiere))},
      {u"JECAUPLTOT", GCE_Num, 6,
       u"Nombres de jours par semaine où le professeur commence le plus tôt",
       Contrainte(&TypeContraintesProfesseur::JoursEcourtesAuPlusTotGarantis, false)},
      {u"NHECPLTOT", GCE_Num, 6, u"Heure à laquelle le professeur commence le plus tôt",
       Contrainte(&TypeContraintesProfesseur::NombreHeuresEcourteesAuPlusTot, false)},
      {u"JECPLTARD", GCE_Num, 6, u"Nombres de jours par semaine où le professeur fini le plus tard",
       Contrainte(&TypeContraintesProfesseur::JoursEcourtesAuPlusTardGarantis, false)},
      {u"NHECPLTARD", GCE_Num, 6, u"Heure à  laquelle le professeur fini le plus tard",
       Contrainte(&TypeContraintesProfesseur::NombreHeuresEcourteesAuPlusTard, false)},
  };
  AjouterColonnesNumerotees<P>(
      l, u"DEMIP_", 7, GCE_Num, 1, u"Jours de Demi-Pension du professeur",
      [](const P& p, const TContexteExportTables& c, int32_t k) {
        const TypeContraintesProfesseur* x =
            c.Base->XiContraintesProfesseur()->TrouverArticle(p.Fiche->NumeroContraintes);
        return TValeurExport::DeLogique(x && ((x->JoursConcernesDemiPension >> (k - 1)) & 1));
      });
  const TColonnesExport<P> LFin = {
      {u"IGRADE", GCE_Num, 10, u"Grade du professeur",
       F(Reference(&T::NumeroGrade, &TBaseXiSco::XiGrade))},
      {u"ECHGRADE", GCE_Num, 10, u"Echelon du professeur", F(Nombre(&T::EchelonGrade))},
      {u"IMODAFFECT", GCE_Num, 10, u"Modalité d'affectation du professeur",
       F(Reference(&T::NumeroModaliteAffectation, &TBaseXiSco::XiModaliteAffectation))},
      {u"IMODSERVIC", GCE_Num, 10, u"Modalité de service du professeur",
       F(Reference(&T::NumeroModaliteService, &TBaseXiSco::XiModaliteService))},
      {u"IFONCTPROF", GCE_Num, 10, u"Fonction du professeur",
       F(Reference(&T::NumeroFonctionProf, &TBaseXiSco::XiFonctionProf))},
      {u"INATSUPPOR", GCE_Num, 10, u"Nature du Support du professeur",
       F(Reference(&T::NumeroNatureSupport, &TBaseXiSco::XiNatureSupport))},
      {u"IDISCRECRU", GCE_Num, 10, u"Discipline de recrutement du professeur",
       F(Reference(&T::NumeroDisciplineRecrut, &TBaseXiSco::XiDiscipline))},
      {u"SUPPORT", GCE_Chaine, 11, u"Support du professeur",
       [](const P& p, const TContexteExportTables&) {
         static const char16_t* const LSupports[] = {u"Principal", u"Secondaire", u"Gele"};
         const size_t s = size_t(p.Fiche->Support);
         return TValeurExport::DeTexte(s < 3 ? LSupports[s] : u"?");
       }},
      {u"DATEGRADE", GCE_Date, 8, u"Date de grade du professeur", F(Date(&T::DateGrade))},
      {u"DATEAFFECT", GCE_Date, 8, u"Date d'affectation du professeur",
       F(Date(&T::DateAffectation))},
      {u"DATEINSPEC", GCE_Date, 8, u"Date d'inspection du professeur", F(Date(&T::DateInspection))},
  };
  l.insert(l.end(), LFin.begin(), LFin.end());
  RemplirPersonnesExport<T>(
      ATable, AContexte, *AContexte.Base->XiProfesseur(), l, [&AContexte](uint32_t n) {
        return !AContexte.FiltreEtablissement ||
               AContexte.Base->RequetesCours()->ProfesseurAvecClasseDeEtablissement(
                   n, AContexte.NumeroEtablissement);
      });
}

void RemplirExportInspecteur(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeInspecteurPedagogique;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de l'inspecteur pédagogique", Ident<T>()},
      {u"CIVILITE", GCE_Num, 10, u"Civilité de l'inspecteur pédagogique",
       Reference(&T::NumeroCivilite, &TBaseXiSco::XiCivilite)},
      {u"NOM", GCE_Chaine, 60, u"Nom de l'inspecteur pédagogique", Texte(&T::Nom)},
      {u"PRENOM", GCE_Chaine, 16, u"Prénom de l'inspecteur pédagogique", Texte(&T::Prenom)},
      {u"IAUTH", GCE_Num, 10, u"Identifiant d'authentifiant de l'inspecteur pédagogique",
       Reference(&T::NumeroAuthentifiant, &TBaseXiSco::XiAuthentifiant)},
      {u"IAUTHCAS", GCE_Num, 10, u"Identifiant d'authentifiantCAS de l'inspecteur pédagogique",
       Reference(&T::NumeroAuthentifiantCAS, &TBaseXiSco::XiAuthentifiant)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiInspecteurPedagogique(), LColonnes);
}

void RemplirExportPersonnel(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypePersonnel;
  using P = TPersonneExport<T>;
  auto F = [](TRegleValeurExport<T> r) { return SurFichePersonneExport<T>(std::move(r)); };
  static const TColonnesExport<P> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant du personnel", F(Ident<T>())},
      {u"CIVILITE", GCE_Num, 10, u"Civilité du personnel",
       F(Reference(&T::NumeroCivilite, &TBaseXiSco::XiCivilite))},
      {u"NOM", GCE_Chaine, 30, u"Nom du personnel", F(Texte(&T::Nom))},
      {u"PRENOM", GCE_Chaine, 16, u"Prénom du personnel", F(Texte(&T::Prenom))},
      {u"FONCTION", GCE_Chaine, 50, u"Fonction du personnel",
       [](const P& p, const TContexteExportTables& c) {
         const TypeFonctionPersonnel* f =
             c.Base->XiFonctionPersonnel()->TrouverArticle(p.Fiche->NumeroFonction);
         return TValeurExport::DeTexte(f ? f->Nom : UString());
       }},
      {u"PRESIDENT", GCE_Num, 1, u"Peut ou non présider un conseil",
       F(Logique(&T::PresidentConseil))},
      {u"ADRESSE1", GCE_Chaine, 32, u"Adresse ligne 1 du personnel",
       AdressePersonneExport<T>(&TypeCoordonnees::Adresse1)},
      {u"ADRESSE2", GCE_Chaine, 32, u"Adresse ligne 2 du personnel",
       AdressePersonneExport<T>(&TypeCoordonnees::Adresse2)},
      {u"ADRESSE3", GCE_Chaine, 32, u"Adresse ligne 3 du personnel",
       AdressePersonneExport<T>(&TypeCoordonnees::Adresse3)},
      {u"ADRESSE4", GCE_Chaine, 32, u"Adresse ligne 4 du personnel",
       AdressePersonneExport<T>(&TypeCoordonnees::Adresse4)},
      {u"CODEPOST", GCE_Chaine, 10, u"Code postal du personnel",
       AdressePersonneExport<T>(&TypeCoordonnees::CodePostal)},
      {u"IVILLE", GCE_Num, 10, u"Ville du personnel",
       LieuPersonneExport<T>(&TypeCoordonnees::NumeroVille, &TBaseXiSco::XiVille)},
      {u"IDEPT", GCE_Num, 10, u"Département du personnel", DepartementPersonneExport<T>()},
      {u"IPAYS", GCE_Num, 10, u"Pays du personnel",
       LieuPersonneExport<T>(&TypeCoordonnees::NumeroPays, &TBaseXiSco::XiPays)},
      {u"EMAIL", GCE_Chaine, 50, u"Adresse mail du personnel",
       AdressePersonneExport<T>(&TypeCoordonnees::Email)},
      {u"TELEPHON", GCE_Chaine, 20, u"Numéro de téléphone fixe du personnel",
       AdressePersonneExport<T>(&TypeCoordonnees::TelephoneFixe)},
      {u"INDPORT", GCE_Chaine, 20, u"Indicatif portable du personnel",
       PortablePersonneExport<T>(true)},
      {u"PORTABLE", GCE_Chaine, 20, u"Numéro de téléphone portable du personnel",
       PortablePersonneExport<T>(false)},
      {u"ACCEPTESMS", GCE_Num, 1, u"Acceptation des SMS par le personnel",
       AccordPersonneExport<T>(&TypeCoordonnees::SMSAutorise)},
  };
  RemplirPersonnesExport<T>(ATable, AContexte, *AContexte.Base->XiPersonnel(), LColonnes);
}

void RemplirExportAuthentifiant(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeAuthentifiant;
  // The stored forms, never deciphered, without the code page.
  TColonnesExport<T> l = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de l'authentifiant", Ident<T>()},
      {u"GENREAUT", GCE_Num, 1, u"Genre de l'authentifiant", Nombre(&T::GenreAuthentifiant)},
      {u"GENRECON", GCE_Num, 1, u"Genre de connexion de l'authentifiant",
       Nombre(&T::GenreConnexion)},
      {u"LOGIN", GCE_Chaine, 136, u"Login de l'authentifiant",
       [](const T& r, const TContexteExportTables&) {
         return TValeurExport::DeTexte(r.Login.VersChaine());
       },
       false},
      {u"MOTPASSE", GCE_Chaine, 56, u"Mot de passe de l'authentifiant",
       [](const T& r, const TContexteExportTables&) {
         return TValeurExport::DeTexte(r.MotDePasse.VersChaine());
       },
       false},
      {u"MASQUERPDP", GCE_Num, 1, u"Masquer le Mot de passe de l'authentifiant",
       Logique(&T::MasquerMDP)},
      {u"GENREMOD", GCE_Num, 1, u"Genre de modification du mot de passe de l'authentifiant",
       Nombre(&T::GenreModifMDP)},
      {u"DATEMOD", GCE_Date, 8, u"Date de modification du mot de passe de l'authentifiant",
       Date(&T::DateModifMDP)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiAuthentifiant(), l);
}

void RemplirExportEleve(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  TBaseXiSco& b = *AContexte.Base;
  TRequetesEleve& q = *b.RequetesEleve();
  struct TEleveExport {
    uint32_t Numero;
    const TypeEleve* Fiche;
    TypeCoordonnees Adresse;
    std::vector<uint32_t> Groupes;
    uint32_t Classe;
  };
  using T = TypeEleve;
  using P = TEleveExport;
  auto F = [](TRegleValeurExport<T> r) {
    return [r](const P& p, const TContexteExportTables& c) { return r(*p.Fiche, c); };
  };
  auto A = [](UString TypeCoordonnees::*AChamp) {
    return [AChamp](const P& p, const TContexteExportTables&) {
      return TValeurExport::DeTexte(p.Adresse.*AChamp);
    };
  };
  auto Accord = [](bool TypeCoordonnees::*AChamp) {
    return [AChamp](const P& p, const TContexteExportTables&) {
      return TValeurExport::DeLogique(p.Adresse.*AChamp);
    };
  };
  auto Lieu = [](uint32_t TypeCoordonnees::*AChamp, auto AXi) {
    const auto r = Reference(AChamp, AXi);
    return [r](const P& p, const TContexteExportTables& c) { return r(p.Adresse, c); };
  };
  auto Scolarite = [](std::function<TValeurExport(const T&, const TContexteExportTables&)> ARegle) {
    return [ARegle](const P& p, const TContexteExportTables& c) { return ARegle(*p.Fiche, c); };
  };
  auto RefScolarite = [](auto ALire, auto AXi) {
    return [ALire, AXi](const P& p, const TContexteExportTables& c) {
      const TXiClientServeur_* t = (c.Base->*AXi)();
      return TValeurExport::DeNombre(t->GetIdent(ALire(*p.Fiche)));
    };
  };

  // First pass: the pupils written, their groups and class at the date.
  std::vector<P> LEleves;
  size_t LPlusDeGroupes = 0;
  {
    TXiEleve& x = *b.XiEleve();
    TParcoursIndex p = x.DebutParcours();
    for (const T* r = nullptr; x.ParcoursSuivant(p, r);) {
      if (!ElevePresentExport(AContexte, p.NumeroCourant)) continue;
      P e{p.NumeroCourant, r, {}, {}, 0};
      b.XiCoordonnees()->Lire(r->NumeroCoordonnees, e.Adresse);
      q.GroupesDEleveALaDate(e.Numero, TypeModeGAEV::mgTous, AContexte.DateExport, e.Groupes);
      std::sort(e.Groupes.begin(), e.Groupes.end());
      e.Classe = q.PremiereClasseDEleveALaDate(e.Numero, AContexte.DateExport);
      LPlusDeGroupes = std::max(LPlusDeGroupes, e.Groupes.size());
      LEleves.push_back(std::move(e));
    }
  }
  const int32_t LNombreGroupes =
      std::max<int32_t>(KNombreMinimalGroupesEleveExport, int32_t(LPlusDeGroupes));

  TColonnesExport<P> l = {{u"IDENT", GCE_Num, 10, u"Identifiant de l'élève", F(Ident<T>())}};
  if (AContexte.AvecTablesPrivees)
    l.push_back({u"ICIVILITE", GCE_Num, 10, u"Numéro de la civilité",
                 F(Reference(&T::NumeroCivilite, &TBaseXiSco::XiCivilite))});
  const TColonnesExport<P> LIdentite = {
      {u"NOM", GCE_Chaine, 25, u"Nom de l'élève", F(Texte(&T::Nom))},
      {u"PRENOM", GCE_Chaine, 25, u"Premier prénom de l'élève", F(Texte(&T::Prenom))},
      {u"PRENOM2", GCE_Chaine, 25, u"Deuxième prénom de l'élève", F(Texte(&T::Prenom2))},
      {u"PRENOM3", GCE_Chaine, 25, u"Troisième prénom de l'élève", F(Texte(&T::Prenom3))},
      {u"NNA", GCE_Chaine, 16, u"Numéro national de l'élève", F(Texte(&T::NumeroNational))},
      {u"IDPRV", GCE_Num, 10, u"Identifiant d'élève pour Sconet venant d'un logiciel privé",
       F(Nombre(&T::IdPrv))},
      {u"DATEMSCO", GCE_Date, 8, u"Date de modification Sconet", F(Date(&T::DateModifSconet))},
      {u"DATEN", GCE_Date, 8, u"Date de naissance de l'élève",
       Scolarite([](const T& e, const TContexteExportTables&) {
         return TValeurExport::DeDate(e.InfoNaissance.Date);
       })},
      {u"IVILLENAIS", GCE_Num, 10, u"Ville de naissance de l'élève",
       RefScolarite([](const T& e) { return e.InfoNaissance.NumeroVilleNaissance; },
                    &TBaseXiSco::XiVille)},
      {u"IPAYSNAT", GCE_Num, 10, u"Pays de la nationalité de l'élève",
       RefScolarite([](const T& e) { return e.InfoNaissance.NumeroPaysNat; }, &TBaseXiSco::XiPays)},
      {u"IPAYSNAIS", GCE_Num, 10, u"Pays de naissance de l'élève",
       RefScolarite([](const T& e) { return e.InfoNaissance.NumeroPaysNaissance; },
                    &TBaseXiSco::XiPays)},
      {u"SEXE", GCE_Num, 1, u"Sexe de l'élève",
       Scolarite([](const T& e, const TContexteExportTables&) {
         return TValeurExport::DeLogique(e.InfoNaissance.Sexe);
       })},
      {u"ADRESSE1", GCE_Chaine, 32, u"Adresse ligne 1 de l'élève", A(&TypeCoordonnees::Adresse1)},
      {u"ADRESSE2", GCE_Chaine, 32, u"Adresse ligne 2 de l'élève", A(&TypeCoordonnees::Adresse2)},
      {u"ADRESSE3", GCE_Chaine, 32, u"Adresse ligne 3 de l'élève", A(&TypeCoordonnees::Adresse3)},
      {u"ADRESSE4", GCE_Chaine, 32, u"Adresse ligne 4 de l'élève", A(&TypeCoordonnees::Adresse4)},
      {u"CODEPOST", GCE_Chaine, 10, u"Code postal de l'élève", A(&TypeCoordonnees::CodePostal)},
      {u"IVILLE", GCE_Num, 10, u"Ville de l'élève",
       Lieu(&TypeCoordonnees::NumeroVille, &TBaseXiSco::XiVille)},
      {u"IPAYS", GCE_Num, 10, u"Pays de l'élève",
       Lieu(&TypeCoordonnees::NumeroPays, &TBaseXiSco::XiPays)},
      {u"DIV", GCE_Chaine, 16, u"Nom de la division Sconet", F(Texte(&T::NomDivisionGEP))},
      {u"NGEP", GCE_Num, 6, u"Inutilisé, laissé pour compatibilité avec anciens formats",
       Constante<P>(TValeurExport::DeNombre(0))},
      {u"IDSCONET", GCE_Num, 10, u"Identifiant Sconet de l'élève", F(Nombre(&T::IdentSconet))},
      {u"MAIL", GCE_Chaine, 60, u"Adresse mail de l'élève", A(&TypeCoordonnees::Email)},
      {u"ICLASSE", GCE_Num, 10, u"Classe de l'élève à la date d'export spécifiée",
       [](const P& p, const TContexteExportTables& c) {
         return TValeurExport::DeNombre(c.Base->XiClasse()->GetIdent(p.Classe));
       }},
  };
  l.insert(l.end(), LIdentite.begin(), LIdentite.end());
  AjouterColonnesNumerotees<P>(
      l, u"IG", LNombreGroupes, GCE_Num, 10, u"Identifiant du groupe de l'élève",
      [](const P& p, const TContexteExportTables& c, int32_t k) {
        if (size_t(k) > p.Groupes.size()) return TValeurExport();
        const uint32_t i = c.Base->XiGroupe()->GetIdent(p.Groupes[size_t(k - 1)]);
        return i ? TValeurExport::DeNombre(i) : TValeurExport();
      });
  const TColonnesExport<P> LScolarite = {
      {u"TELEPHON", GCE_Chaine, 20, u"Téléphone de l'élève", A(&TypeCoordonnees::TelephoneFixe)},
      {u"SMSEnvoye", GCE_Num, 1, u"Acceptation des SMS par l'élève",
       Accord(&TypeCoordonnees::SMSAutorise)},
      {u"AUTEMAIL", GCE_Num, 1, u"Acceptation des emails par l'élève",
       Accord(&TypeCoordonnees::EmailAutorise)},
      {u"AUTCOURRIE", GCE_Num, 1, u"Acceptation des courriers par l'élève",
       Accord(&TypeCoordonnees::CourrierPapierAutorise)},
      {u"DATEENTREE", GCE_Date, 8, u"Date d'entrée de l'élève",
       F(Date(&T::DateEntreeEtablissement))},
      {u"DATESORT", GCE_Date, 8, u"Date de sortie de l'élève",
       F(Date(&T::DateSortieEtablissement))},
      {u"MOTIFSORTI", GCE_Num, 10, u"Motif de sortie de l'élève",
       F(Reference(&T::NumeroMotifDeSortie, &TBaseXiSco::XiMotifDeSortie))},
      {u"PROVENANCE", GCE_Num, 10, u"Provenance de l'élève",
       F(Reference(&T::NumeroProvenance, &TBaseXiSco::XiProvenance))},
      {u"ADHTRANS", GCE_Num, 1, u"Adhésion au moyen de transport de l'élève",
       F(Logique(&T::AdhesionTransport))},
      {u"DELEGUE", GCE_Num, 1, u"Elève délégué", F(Logique(&T::EstDelegue))},
      {u"IMEF_0", GCE_Num, 10, u"Année en cours : Identifaint du MEF",
       RefScolarite([](const T& e) { return e.ScolariteActive.NumeroMEF; }, &TBaseXiSco::XiMEF)},
      {u"RED_0", GCE_Num, 1, u"Année en cours : Elève Redoublant",
       Scolarite([](const T& e, const TContexteExportTables&) {
         return TValeurExport::DeLogique(e.ScolariteActive.Redoublant);
       })},
      {u"REGIME_0", GCE_Num, 10, u"Année en cours : Régime de l'élève",
       RefScolarite([](const T& e) { return e.ScolariteActive.NumeroRegimeEleve; },
                    &TBaseXiSco::XiRegimeEleve)},
      {u"REGSORT_0", GCE_Num, 10, u"Année en cours : Régime de Sortie d'un élève",
       RefScolarite([](const T& e) { return e.ScolariteActive.NumeroRegimeSortie; },
                    &TBaseXiSco::XiRegimeSortie)},
      {u"STATUT_0", GCE_Num, 10, u"Année en cours : Statut de l'élève",
       RefScolarite([](const T& e) { return e.ScolariteActive.NumeroStatutEleve; },
                    &TBaseXiSco::XiStatutEleve)},
      {u"DEBSCO_0", GCE_Date, 8, u"Année en cours : Début scolarité de l'élève",
       Scolarite([](const T& e, const TContexteExportTables&) {
         return TValeurExport::DeDate(e.ScolariteActive.DateDebutScolarite);
       })},
      {u"FINSCO_0", GCE_Date, 8, u"Année en cours : Fin de scolarité de l'élève",
       Scolarite([](const T& e, const TContexteExportTables&) {
         return TValeurExport::DeDate(e.ScolariteActive.DateFinScolarite);
       })},
      {u"IMEF_1", GCE_Num, 10, u"Année précédente : Identifiant du MEF",
       RefScolarite([](const T& e) { return e.ScolaritePrecedente.NumeroMEF; },
                    &TBaseXiSco::XiMEF)},
      {u"STATUT_1", GCE_Num, 10, u"Année précédente : Statut de l'élève",
       RefScolarite([](const T& e) { return e.ScolaritePrecedente.NumeroStatutEleve; },
                    &TBaseXiSco::XiStatutEleve)},
      {u"DEBSCO_1", GCE_Date, 8, u"Année précédente : Début scolarité de l'élève",
       Scolarite([](const T& e, const TContexteExportTables&) {
         return TValeurExport::DeDate(e.ScolaritePrecedente.DateDebutScolarite);
       })},
      {u"FINSCO_1", GCE_Date, 8, u"Année précédente : Fin de scolarité de l'élève",
       Scolarite([](const T& e, const TContexteExportTables&) {
         return TValeurExport::DeDate(e.ScolaritePrecedente.DateFinScolarite);
       })},
      {u"CLASSE_1", GCE_Chaine, 30, u"Année précédente : Classe de l'élève",
       Scolarite([](const T& e, const TContexteExportTables&) {
         return TValeurExport::DeTexte(e.ScolaritePrecedente.NomClasse);
       })},
  };
  l.insert(l.end(), LScolarite.begin(), LScolarite.end());
  if (AContexte.AvecTablesPrivees) {
    const TColonnesExport<P> LPrivees = {
        {u"IMUTUELLE", GCE_Num, 10, u"Mutuelle de l'élève",
         F(Reference(&T::NumeroMutuelle, &TBaseXiSco::XiMutuelle))},
        {u"ICOTISMUT", GCE_Num, 1, u"Cotisation à la Mutuelle de l'élève",
         Scolarite([](const T& e, const TContexteExportTables&) {
           return TValeurExport::DeLogique(e.CotisationMutuelle == TE_Oui);
         })},
        {u"IRAISONNCM", GCE_Num, 10, u"Raison de non cotisation à la Mutuelle de l'élève",
         F(Reference(&T::NumeroRaisonNonCotisationMutuelle,
                     &TBaseXiSco::XiRaisonNonCotisationMutuelle))},
        {u"NUMEROSECU", GCE_Chaine, 30, u"Numéro de sécurité sociale de l'élève",
         Scolarite([](const T& e, const TContexteExportTables&) {
           return TValeurExport::DeTexte(e.NumeroSecuriteSociale.Numero);
         })},
        {u"CLESECU", GCE_Chaine, 5, u"Clé sécurité sociale de l'élève",
         Scolarite([](const T& e, const TContexteExportTables&) {
           return TValeurExport::DeTexte(e.NumeroSecuriteSociale.Cle);
         })},
        {u"IASSURANCE", GCE_Num, 10, u"Compagnie d'assurance de l'élève",
         F(Reference(&T::NumeroCompagnieAssurance, &TBaseXiSco::XiCompagnieAssurance))},
        {u"NUMCONTRAT", GCE_Chaine, 20, u"Numéro de contrat pour la police d'assurance",
         F(Texte(&T::PoliceAssurance))},
    };
    l.insert(l.end(), LPrivees.begin(), LPrivees.end());
  }
  TEcrivainTableExportee<P> e(ATable, AContexte, l);
  for (const P& p : LEleves) e.EcrireLigne(p);
}

void RemplirExportResponsable(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeResponsable;
  using P = TPersonneExport<T>;
  auto F = [](TRegleValeurExport<T> r) { return SurFichePersonneExport<T>(std::move(r)); };
  const UString LInutilise = u"Inutilisé, laissé pour compatibilité avec anciens formats";
  static const TColonnesExport<P> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant du responsable", F(Ident<T>())},
      {u"ICIVILIT", GCE_Num, 10, u"Civilité du responsable",
       F(Reference(&T::NumeroCivilite, &TBaseXiSco::XiCivilite))},
      {u"NOM", GCE_Chaine, 25, u"Nom du responsable", F(Texte(&T::Nom))},
      {u"PRENOMS", GCE_Chaine, 25, u"Prénom du responsable", F(Texte(&T::Prenoms))},
      {u"IDPRV", GCE_Num, 10, u"Identifiant  pour Sconet du responsable venant de logiciel privé",
       F(Nombre(&T::IdPrv))},
      {u"IDSCONET", GCE_Num, 10, u"Identifiant Sconet du responsable", F(Nombre(&T::IdentSconet))},
      {u"ADRESSE1", GCE_Chaine, 32, u"Adresse ligne 1 du responsable",
       AdressePersonneExport<T>(&TypeCoordonnees::Adresse1)},
      {u"ADRESSE2", GCE_Chaine, 32, u"Adresse ligne 2 du responsable",
       AdressePersonneExport<T>(&TypeCoordonnees::Adresse2)},
      {u"ADRESSE3", GCE_Chaine, 32, u"Adresse ligne 3 du responsable",
       AdressePersonneExport<T>(&TypeCoordonnees::Adresse3)},
      {u"ADRESSE4", GCE_Chaine, 32, u"Adresse ligne 4 du responsable",
       AdressePersonneExport<T>(&TypeCoordonnees::Adresse4)},
      {u"CODEPOST", GCE_Chaine, 10, u"Code postal du responsable",
       AdressePersonneExport<T>(&TypeCoordonnees::CodePostal)},
      {u"IVILLE", GCE_Num, 10, u"Ville du responsable",
       LieuPersonneExport<T>(&TypeCoordonnees::NumeroVille, &TBaseXiSco::XiVille)},
      {u"IDEPT", GCE_Num, 10, u"Département du responsable", DepartementPersonneExport<T>()},
      {u"IPAYS", GCE_Num, 10, u"Pays du Responsable",
       LieuPersonneExport<T>(&TypeCoordonnees::NumeroPays, &TBaseXiSco::XiPays)},
      {u"EMAIL", GCE_Chaine, 50, u"Adresse mail du responsable",
       AdressePersonneExport<T>(&TypeCoordonnees::Email)},
      {u"EMAILAUT", GCE_Num, 1, u"Acceptation des emails par le responsable",
       AccordPersonneExport<T>(&TypeCoordonnees::EmailAutorise)},
      {u"COURRIEAUT", GCE_Num, 1, u"Acceptation des courriers par le responsable",
       AccordPersonneExport<T>(&TypeCoordonnees::CourrierPapierAutorise)},
      {u"SITEINTER", GCE_Chaine, 50, u"Site internet du responsable",
       AdressePersonneExport<T>(&TypeCoordonnees::SiteInternet)},
      {u"SEULRESP", GCE_Num, 1, LInutilise, Constante<P>(TValeurExport::DeNombre(0))},
      {u"DESTBULL", GCE_Num, 1, LInutilise, Constante<P>(TValeurExport::DeNombre(0))},
      {u"MOTPASSE", GCE_Chaine, 56, LInutilise, {}},
      {u"TELEPHON", GCE_Chaine, 20, u"Numéro de téléphone fixe du responsable",
       AdressePersonneExport<T>(&TypeCoordonnees::TelephoneFixe)},
      {u"INDPORT", GCE_Chaine, 20, u"Indicatif portable du responsable",
       PortablePersonneExport<T>(true)},
      {u"PORTABLE", GCE_Chaine, 20, u"Numéro de téléphone portable du responsable",
       PortablePersonneExport<T>(false)},
      {u"TELBUR", GCE_Chaine, 20, u"Numéro de téléphone de bureau du responsable",
       AdressePersonneExport<T>(&TypeCoordonnees::AutreTelephone)},
      {u"SMSEnvoye", GCE_Num, 1, u"Acceptation des SMS par le responsable",
       AccordPersonneExport<T>(&TypeCoordonnees::SMSAutorise)},
      {u"SITUATION", GCE_Num, 10, u"Situation du responsable",
       F(Reference(&T::NumeroSituation, &TBaseXiSco::XiSituation))},
      {u"PROFESSION", GCE_Num, 10, u"Profession du responsable",
       F(Reference(&T::NumeroProfession, &TBaseXiSco::XiProfession))},
      {u"NBENFCH", GCE_Num, 10, u"Nombres d'enfants à charge du responsable",
       F(Nombre(&T::NbEnfantsACharge))},
      {u"NBENF2D", GCE_Num, 10, u"Nombres d'enfants scolarisé dans le second degrée du responsable",
       F(Nombre(&T::NbEnfantsSecondDegre))},
      {u"DELEGUE", GCE_Num, 1, u"Responsable délégué", F(Logique(&T::EstDelegue))},
      {u"ADRPRIVEE", GCE_Num, 1, u"Adresse privé du responsable",
       AccordPersonneExport<T>(&TypeCoordonnees::AdressePrivee)},
      {u"IAUTH", GCE_Num, 10, u"Authentifiant du responsable",
       F(Reference(&T::NumeroAuthentifiant, &TBaseXiSco::XiAuthentifiant))},
      {u"IAUTHENT", GCE_Num, 10, u"AuthentifiantENT du responsable",
       F(Reference(&T::NumeroAuthentifiantENT, &TBaseXiSco::XiAuthentifiant))},
      {u"IAUTHCAS", GCE_Num, 10, u"AuthentifiantCAS du responsable",
       F(Reference(&T::NumeroAuthentifiantCAS, &TBaseXiSco::XiAuthentifiant))},
      {u"INFOGENE", GCE_Num, 1, u"Destinataire des informations générales",
       F(Logique(&T::DestinataireInfosGenerales))},
  };
  RemplirPersonnesExport<T>(ATable, AContexte, *AContexte.Base->XiResponsable(), LColonnes);
}

void RemplirExportRelationEleveResponsable(IExportTable& ATable,
                                           const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeRelationEleveResponsable;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant du responsable de l'élève", Ident<T>()},
      {u"RCONVOC", GCE_Num, 1, u"Destinataire des informations relatives aux rencontres",
       Logique(&T::DestinataireInfosRencontre)},
      {u"INFOELE", GCE_Num, 1, u"Destinataire des informations relatives à l'élève",
       Logique(&T::DestinataireInfosEleve)},
      {u"IRESP", GCE_Num, 10, u"Identifiant du responsable de l'élève",
       Reference(&T::NumeroResponsable, &TBaseXiSco::XiResponsable)},
      {u"ILIEN", GCE_Num, 10, u"Lien de parenté du responsable de l'élève",
       Reference(&T::NumeroLienParente, &TBaseXiSco::XiLienParente)},
      {u"IELEVE", GCE_Num, 10, u"Identifiant de l'élève",
       Reference(&T::NumeroEleve, &TBaseXiSco::XiEleve)},
      {u"RENCSEP", GCE_Num, 1, u"Rencontres séparées du responsable de l'élève",
       [](const T& r, const TContexteExportTables& c) {
         const TypeEleve* e = c.Base->XiEleve()->TrouverArticle(r.NumeroEleve);
         return TValeurExport::DeLogique(e && e->Attestations.RencontresSepareesDesResponsables);
       }},
      {u"LEGAL", GCE_Num, 10, u"Indice Responsable legal", Nombre(&T::ResponsableLegal)},
  };
  RemplirTableDeBase<T>(
      ATable, AContexte, *AContexte.Base->XiRelationEleveResponsable(), LColonnes,
      [&AContexte](const T& r) { return ElevePresentExport(AContexte, r.NumeroEleve); });
}

void RemplirExportMatiereEleve(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeRelationMatiereEleve;
  static const TColonnesExport<T> LColonnes = {
      {u"ANNEE", GCE_Num, 3,
       u"Année de la relation matière et élève : En cours = 0, Année précédente = 1",
       [](const T& r, const TContexteExportTables&) {
         return TValeurExport::DeLogique(r.GenreAnnee != IA_EnCours);
       }},
      {u"IMAT", GCE_Num, 10, u"Identifiant de la matière",
       Reference(&T::NumeroMatiere, &TBaseXiSco::XiMatiere)},
      {u"IELE", GCE_Num, 10, u"Identifiant de l'élève",
       Reference(&T::NumeroEleve, &TBaseXiSco::XiEleve)},
      {u"ORDRE", GCE_Num, 6, u"Ordre", Nombre(&T::Ordre)},
      {u"ME", GCE_Num, 3, u"Modalité d'Election de la relation matière et élève",
       Nombre(&T::ModaliteDElection)},
  };
  RemplirTableDeBase<T>(
      ATable, AContexte, *AContexte.Base->XiRelationMatiereEleve(), LColonnes,
      [&AContexte](const T& r) { return ElevePresentExport(AContexte, r.NumeroEleve); });
}

namespace {

// One row per interval of each pupil's membership of each resource of the
// kind that passes the filter.
void RemplirAppartenancesExport(IExportTable& ATable, const TContexteExportTables& AContexte,
                                TypeGenreRessource AGenre, const char16_t* AColonne,
                                const char16_t* ADescription, const char16_t* ALieu) {
  using namespace regles_export;
  struct TAppartenance {
    uint32_t Eleve, Ressource;
    TypeIntervalDateTime Intervalle;
  };
  using R = TAppartenance;
  const TColonnesExport<R> LColonnes = {
      {u"IELEVE", GCE_Num, 10, u"Identifiant d'élève",
       [](const R& a, const TContexteExportTables& c) {
         return TValeurExport::DeNombre(c.Base->XiEleve()->GetIdent(a.Eleve));
       }},
      {AColonne, GCE_Num, 10, ADescription,
       [AGenre](const R& a, const TContexteExportTables& c) {
         return TValeurExport::DeNombre(
             c.Base->GetTableDeGenreRessource(AGenre)->GetIdent(a.Ressource));
       }},
      {u"DATEDEB", GCE_Date, 8, UString(u"Date d'entrée de l'élève dans ") + ALieu,
       [](const R& a, const TContexteExportTables&) {
         return TValeurExport::DeDate(a.Intervalle.DateDebut);
       }},
      {u"DATEFIN", GCE_Date, 8, UString(u"Date de sortie de l'élève dans ") + ALieu,
       [](const R& a, const TContexteExportTables&) {
         return TValeurExport::DeDate(a.Intervalle.DateFin);
       }},
  };
  TBaseXiSco& b = *AContexte.Base;
  TRequetesEleve& q = *b.RequetesEleve();
  const TDateTime LDebut = b.ParametresAnnee()->GetPremiereDate();
  const TDateTime LFin = b.ParametresAnnee()->GetDerniereDate();
  TEcrivainTableExportee<R> e(ATable, AContexte, LColonnes);
  TXiEleve& x = *b.XiEleve();
  TParcoursIndex p = x.DebutParcours();
  for (const TypeEleve* r = nullptr; x.ParcoursSuivant(p, r);) {
    const uint32_t n = p.NumeroCourant;
    if (!ElevePresentExport(AContexte, n)) continue;
    TypeTableauNumeros LRessources;
    if (AGenre == TypeGenreRessource::Groupe)
      q.GroupesDEleveSurAnnee(n, TypeModeGAEV::mgTous, LRessources);
    else
      q.ClassesDEleveSurAnnee(n, LRessources);
    for (uint32_t g : LRessources) {
      if (AContexte.FiltreEtablissement) {
        const bool LDans =
            AGenre == TypeGenreRessource::Groupe
                ? b.RequetesGroupe()->EstGroupeDeLEtablissement(g, AContexte.NumeroEtablissement)
                : b.XiClasse()->GetNumeroEtablissementBase(g) == AContexte.NumeroEtablissement;
        if (!LDans) continue;
      }
      TIntervalDatetimeDynArray LIntervalles;
      if (AGenre == TypeGenreRessource::Groupe)
        q.GetIntervallesAppartenance(n, AGenre, g, LDebut, LFin, false, LIntervalles);
      else
        q.IntervallesAppartenanceClasse(n, g, LDebut, LFin, false, LIntervalles);
      for (const TypeIntervalDateTime& i : LIntervalles) e.EcrireLigne({n, g, i});
    }
  }
}

}  // namespace

void RemplirExportRelationGroupeEleve(IExportTable& ATable,
                                      const TContexteExportTables& AContexte) {
  using namespace regles_export;
  RemplirAppartenancesExport(ATable, AContexte, TypeGenreRessource::Groupe, u"IGROUPE",
                             u"Identifiant du groupe", u"le groupe");
}

void RemplirExportRelationClasseEleve(IExportTable& ATable,
                                      const TContexteExportTables& AContexte) {
  using namespace regles_export;
  RemplirAppartenancesExport(ATable, AContexte, TypeGenreRessource::Classe, u"ICLASSE",
                             u"Identifiant de la classe", u"la classe");
}

void RemplirExportRegime(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeRegimeEleve;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant du régime de l'élève", Ident<T>()},
      {u"LIBL", GCE_Chaine, 50, u"Libellé long du régime de l'élève", Texte(&T::LibelleLong)},
      {u"LIBC", GCE_Chaine, 10, u"Libellé court du régime de l'élève", Texte(&T::LibelleCourt)},
      {u"CODEGEP", GCE_Chaine, 2, u"Code Sconet du régime de l'élève", Texte(&T::CodeSconet)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiRegimeEleve(), LColonnes);
}

void RemplirExportRegimeSortie(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeRegimeSortie;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant du régime de sortie", Ident<T>()},
      {u"CODE", GCE_Chaine, 3, u"Code du régime de sortie", Texte(&T::Code)},
      {u"DESC", GCE_Chaine, 255, u"Description du régime de sortie", Texte(&T::Description)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiRegimeSortie(), LColonnes);
}

void RemplirExportMutuelle(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeMutuelle;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de la mutuelle", Ident<T>()},
      {u"NOM", GCE_Chaine, 60, u"Nom de la mutuelle", Texte(&T::Nom)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiMutuelle(), LColonnes);
}

void RemplirExportCompagnieAssurance(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeCompagnieAssurance;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de la compagnie d'assurance", Ident<T>()},
      {u"NOM", GCE_Chaine, 30, u"Nom de la compagnie d'assurance", Texte(&T::Nom)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiCompagnieAssurance(), LColonnes);
}

void RemplirExportRaisonNonCotisationMutuelle(IExportTable& ATable,
                                              const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeRaisonNonCotisationMutuelle;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de la raison de non cotisation à la mutuelle",
       Ident<T>()},
      {u"LIBELLE", GCE_Chaine, 60, u"Raison de non cotisation à la mutuelle", Texte(&T::Libelle)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiRaisonNonCotisationMutuelle(),
                     LColonnes);
}

}  // namespace tessaron
