#include "school/exchange/RemplisseursExportStructure.h"

#include "foundation/serialisation/InformationApplication.h"
#include "school/engine/AssociationCardinalString.h"
#include "school/exchange/RemplisseursExport.h"
#include "school/model/life/TableSco_MotifDeSortie.h"
#include "school/model/life/TableSco_Provenance.h"
#include "school/model/life/TableSco_StatutEleve.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_LienParente.h"
#include "school/model/people/TableSco_Profession.h"
#include "school/model/people/TableSco_RelationProfessionSituation.h"
#include "school/model/people/TableSco_Situation.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/settings/ParametresLibelle.h"
#include "school/model/settings/ParametresPropriete.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_ContraintesClasse.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_GenreEtablissement.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/structure/TableSco_RelationClasseMEF.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_SequenceHoraire.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/structure/TableSco_Ville.h"
#include "school/model/timetable/TableSco_LibelleCours.h"
#include "school/queries/structure/RequetesEtablissement.h"
#include "school/queries/structure/RequetesGroupe.h"

namespace tessaron {

bool ClasseDansFiltreExport(const TContexteExportTables& AContexte, uint32_t AClasse) {
  if (!AContexte.FiltreEtablissement) return true;
  const TXiClasse& c = *AContexte.Base->XiClasse();
  return c.ArticleExiste(AClasse) &&
         c.GetNumeroEtablissementBase(AClasse) == AContexte.NumeroEtablissement;
}

namespace {

// The long label, short label and national code of the small lists.
template <class T>
TColonnesExport<T> ColonnesLibellesStructureExport(const char16_t* ADe, uint8_t ALongueurCode,
                                                   const char16_t* ACode = u"Code Sconet") {
  const UString d(ADe);
  return {
      {u"IDENT", GCE_Num, 10, u"Identifiant " + d, regles_export::Ident<T>()},
      {u"LIBL", GCE_Chaine, 40, u"Libellé long " + d, regles_export::Texte(&T::LibelleLong)},
      {u"LIBC", GCE_Chaine, 10, u"Libellé court " + d, regles_export::Texte(&T::LibelleCourt)},
      {u"CODEGEP", GCE_Chaine, ALongueurCode, UString(ACode) + u" " + d,
       regles_export::Texte(&T::CodeSconet)},
  };
}

uint32_t NumeroGroupeExport(const TContexteExportTables& c, uint32_t AIdent) {
  return c.Base->XiGroupe()->GetNumeroParIdent(AIdent);
}

bool GroupeDansFiltreExport(const TContexteExportTables& c, uint32_t ANumero) {
  return !c.FiltreEtablissement ||
         c.Base->RequetesGroupe()->EstGroupeDeLEtablissement(ANumero, c.NumeroEtablissement);
}

TValeurExport MinutesDePlacesStructureExport(const TContexteExportTables& c, uint32_t APlaces) {
  return TValeurExport::DeNombre(double(APlaces) *
                                 DureeEnMinutesExport(c.Base->ParametresGrille()->GetDureePlace()));
}

}  // namespace

void RemplirExportMatiere(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeMatiere;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de la matière", Ident<T>()},
      {u"CODE", GCE_Chaine, 16, u"Code de la matière", Texte(&T::Code)},
      {u"LIBELLE", GCE_Chaine, 30, u"Libellé de la matière", Texte(&T::Libelle)},
      {u"COULEUR", GCE_Num, 10, u"Couleur de la matière", Nombre(&T::CouleurMatiere)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiMatiere(), LColonnes);
}

void RemplirExportCivilite(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeCivilite;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de la civilité", Ident<T>()},
      {u"NOM", GCE_Chaine, 20, u"Nom de la civilité", Texte(&T::Nom)},
      {u"ORIGINE", GCE_Num, 10, u"Origine de création de la civilité", Nombre(&T::OrigineCreation)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiCivilite(), LColonnes);
}

void RemplirExportPays(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypePays;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant du pays", Ident<T>()},
      {u"CODE", GCE_Chaine, 3, u"Code du pays", Texte(&T::Code)},
      {u"NOM", GCE_Chaine, 30, u"Nom du pays", Texte(&T::Nom)},
      {u"NAT", GCE_Chaine, 30, u"Nationalité du pays", Texte(&T::Nationalite)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiPays(), LColonnes);
}

void RemplirExportDepartement(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeDepartement;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant du département", Ident<T>()},
      {u"CODEDPT", GCE_Chaine, 3, u"Code du département", Texte(&T::Code)},
      {u"LIBELLE", GCE_Chaine, 30, u"Libellé du département", Texte(&T::Libelle)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiDepartement(), LColonnes);
}

void RemplirExportVille(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeVille;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de la ville", Ident<T>()},
      {u"LIBELLE", GCE_Chaine, 30, u"Libellé de la ville", Texte(&T::Libelle)},
      {u"CODEDPT", GCE_Chaine, 3, u"Code du département de la ville",
       [](const T& r, const TContexteExportTables& c) {
         const TypeDepartement* d = c.Base->XiDepartement()->TrouverArticle(r.NumeroDepartement);
         return TValeurExport::DeTexte(d ? d->Code : UString());
       }},
      {u"CODECOMINS", GCE_Chaine, 5, u"Code de la commune", Texte(&T::CodeCommuneInsee)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiVille(), LColonnes);
}

void RemplirExportProfession(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  static const auto LColonnes =
      ColonnesLibellesStructureExport<TypeProfession>(u"de la profession", 2);
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiProfession(), LColonnes);
}

void RemplirExportSituation(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  static const auto LColonnes =
      ColonnesLibellesStructureExport<TypeSituation>(u"de la situation", 2);
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiSituation(), LColonnes);
}

void RemplirExportRelationProfessionSituation(IExportTable& ATable,
                                              const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeRelationProfessionSituation;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de la relation profession-situation", Ident<T>()},
      {u"PROFESSION", GCE_Num, 10, u"Identifiant de la profession",
       Reference(&T::NumeroProfession, &TBaseXiSco::XiProfession)},
      {u"SITUATION", GCE_Num, 10, u"Identifiant de la situation",
       Reference(&T::NumeroSituation, &TBaseXiSco::XiSituation)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiRelationProfessionSituation(),
                     LColonnes);
}

void RemplirExportMotifSortie(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  static const auto LColonnes =
      ColonnesLibellesStructureExport<TypeMotifDeSortie>(u"du motif de sortie", 2);
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiMotifDeSortie(), LColonnes);
}

void RemplirExportProvenance(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  static const auto LColonnes =
      ColonnesLibellesStructureExport<TypeProvenance>(u"de la provenance", 1);
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiProvenance(), LColonnes);
}

void RemplirExportStatutEleve(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  static const auto LColonnes =
      ColonnesLibellesStructureExport<TypeStatutEleve>(u"du statut de l'élève", 2);
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiStatutEleve(), LColonnes);
}

void RemplirExportLienParente(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  static const auto LColonnes = ColonnesLibellesStructureExport<TypeLienParente>(
      u"du lien de parenté avec l'élève", 1, u"Code");
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiLienParente(), LColonnes);
}

void RemplirExportDiscipline(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeDiscipline;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de la discipline", Ident<T>()},
      {u"CODE", GCE_Chaine, 8, u"Code de la discipline", Texte(&T::Nom)},
      {u"LIBELLE", GCE_Chaine, 15, u"Libellé de la discipline", Texte(&T::Libelle)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiDiscipline(), LColonnes);
}

void RemplirExportSite(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeSite;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant du site", Ident<T>()},
      {u"LIBELLE", GCE_Chaine, 30, u"Nom du site", Texte(&T::Nom)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiSite(), LColonnes);
}

void RemplirExportPonderation(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypePonderation;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de la pondération", Ident<T>()},
      {u"NUMERATEUR", GCE_Num, 17, u"Numérateur saisi des coéfficients de pondération",
       Nombre(&T::Numerateur)},
      {u"DENOMINAT", GCE_Num, 17, u"Dénominateur saisi des coéfficients de pondération",
       Nombre(&T::Denominateur)},
      {u"VALEUR", GCE_Num, 17, u"Valeur de la pondération",
       [](const T& r, const TContexteExportTables&) {
         return TValeurExport::DeNombre(TXiPonderation::ValeurDe(r));
       }},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiPonderation(), LColonnes);
}

void RemplirExportAlternance(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeAlternance;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de l'alternance", Ident<T>()},
      {u"CODE", GCE_Chaine, 3, u"Code de l'alternance", Texte(&T::Code)},
      {u"NUMERATEUR", GCE_Num, 2, u"Numerateur de l'alternance", Nombre(&T::Numerateur)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiAlternance(), LColonnes);
}

void RemplirExportPeriode(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  struct TSemaine {
    int32_t Numero;
    const char16_t* Type;
  };
  static const TColonnesExport<TSemaine> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Numero de semaine dasn l'année scolaire (1-52)",
       [](const TSemaine& s, const TContexteExportTables&) {
         return TValeurExport::DeNombre(s.Numero);
       }},
      {u"PERIODE", GCE_Chaine, 1, u"Type de semaine (A, B), F si la semaine est fériée)",
       [](const TSemaine& s, const TContexteExportTables&) {
         return TValeurExport::DeTexte(s.Type);
       }},
  };
  const TParametresAnnee& a = *AContexte.Base->ParametresAnnee();
  const TypeDomaine LA = a.GetDomaineFrequence(TypeFrequencePlace::QZ1);
  const TypeDomaine LB = a.GetDomaineFrequence(TypeFrequencePlace::QZ2);
  TEcrivainTableExportee<TSemaine> e(ATable, AContexte, LColonnes);
  for (int32_t s = KPremiereSemaineDomaine; s <= KDerniereSemaineDomaine; ++s)
    e.EcrireLigne({s, LA.Contient(s) ? u"A" : LB.Contient(s) ? u"B" : u"F"});
}

void RemplirExportModalite(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeModalite;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant des modalitées", Ident<T>()},
      {u"CODE", GCE_Chaine, 2, u"Code des modalitées", Texte(&T::Code)},
      {u"LIBELLE", GCE_Chaine, 15, u"Libellé des modalitées", Texte(&T::Libelle)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiModalite(), LColonnes);
}

void RemplirExportNiveau(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeNiveau;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant du niveau scolaire", Ident<T>()},
      {u"LIBELLE", GCE_Chaine, 25, u"Libellé du niveau scolaire", Texte(&T::Libelle)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiNiveau(), LColonnes);
}

void RemplirExportLibelleCours(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeLibelleCours;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant du libellé du cours", Ident<T>()},
      {u"LIBELLE", GCE_Chaine, 20, u"Libellé du cours", Texte(&T::Libelle)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiLibelleCours(), LColonnes);
}

void RemplirExportGroupe(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeGroupe;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant du groupe", Ident<T>()},
      {u"NOM", GCE_Chaine, 20, u"Nom du groupe", Texte(&T::NomKIV)},
      {u"NOMSTS", GCE_Chaine, 8, u"Nom pour export STS",
       [](const T& r, const TContexteExportTables& c) {
         const uint32_t n = NumeroGroupeExport(c, r.Ident);
         if (!c.NomsGroupes || !c.NomsGroupes->Existe(n)) return TValeurExport();
         return TValeurExport::DeTexte(c.NomsGroupes->GetValeur(n));
       }},
      {u"EFFECTIF", GCE_Num, 4, u"Effectif du groupe",
       [](const T& r, const TContexteExportTables&) {
         return TValeurExport::DeNombre(std::max<int32_t>(0, int32_t(r.Effectif)));
       }},
      {u"NIVEAU", GCE_Num, 10, u"Niveau scolaire du groupe",
       Reference(&T::NumeroNiveau, &TBaseXiSco::XiNiveau)},
      {u"ACCOMP", GCE_Logique, 1, u"Groupe d'accompagnement personnalisé",
       [](const T& r, const TContexteExportTables& c) {
         return TValeurExport::DeBooleen(
             c.Base->RequetesGroupe()->EstGAEV(NumeroGroupeExport(c, r.Ident)));
       }},
  };
  RemplirTableDeBase<T>(
      ATable, AContexte, *AContexte.Base->XiGroupe(), LColonnes, [&AContexte](const T& r) {
        return GroupeDansFiltreExport(AContexte, NumeroGroupeExport(AContexte, r.Ident));
      });
}

void RemplirExportClasse(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeClasse;
  // A constraint of the class's row (none: 0).
  auto Contrainte = [](uint32_t TypeContraintesClasse::*AChamp, bool AEnMinutes) {
    return [AChamp, AEnMinutes](const T& r, const TContexteExportTables& c) {
      const TypeContraintesClasse* x =
          c.Base->XiContraintesClasse()->TrouverArticle(r.NumeroContraintes);
      const uint32_t v = x ? x->*AChamp : 0;
      return AEnMinutes ? MinutesDePlacesStructureExport(c, v) : TValeurExport::DeNombre(v);
    };
  };
  static const TColonnesExport<T> LColonnes = [&] {
    TColonnesExport<T> l = {
        {u"IDENT", GCE_Num, 10, u"Identifiant de la classe", Ident<T>()},
        {u"NOM", GCE_Chaine, 30, u"Nom de la classe", Texte(&T::Nom)},
        {u"EFFECTIF", GCE_Num, 3, u"Effectif de la classe", Nombre(&T::Effectif)},
        {u"NIVEAUCP", GCE_Num, 10, u"Niveau de la classe",
         Reference(&T::NumeroNiveau, &TBaseXiSco::XiNiveau)},
        {u"MH", GCE_Num, 10, u"Maximum d'heures par jour d'une classe",
         Contrainte(&TypeContraintesClasse::MaxHeuresParJour, true)},
        {u"MHM", GCE_Num, 10, u"Maximum d'heures pendant une matinée d'une classe",
         Contrainte(&TypeContraintesClasse::MaxHeuresMatin, true)},
        {u"MHS", GCE_Num, 10, u"Maximum d'heures pendant une après-Midi d'une classe",
         Contrainte(&TypeContraintesClasse::MaxHeuresApresMidi, true)},
        {u"INFOS", GCE_Chaine, 40, u"Information de la classe", Texte(&T::Infos)},
        {u"NCAL", GCE_Num, 10, u"Identifiant de calendrier préférentiel de la classe",
         Reference(&T::NumeroCalendrierPreferentiel, &TBaseXiSco::XiCalendrier)},
        {u"NRNE", GCE_Chaine, 8, u"Numéro RNE d'une classe",
         [](const T& r, const TContexteExportTables& c) {
           const TypeEtablissementBase* b =
               c.Base->XiEtablissementBase()->TrouverArticle(r.NumeroEtablissementBase);
           const TypeEtablissement* e =
               b ? c.Base->XiEtablissement()->TrouverArticle(b->NumeroEtablissement) : nullptr;
           return TValeurExport::DeTexte(e ? e->NumeroRNE : UString());
         }},
        {u"COULEUR", GCE_Num, 10, u"Couleur de la classe", Nombre(&T::Couleur)},
        {u"JECAUPLTOT", GCE_Num, 6,
         u"Nombre de jours par semaine où la classe commence le plus tôt",
         Contrainte(&TypeContraintesClasse::JoursEcourtesAuPlusTotGarantis, false)},
        {u"NHECPLTOT", GCE_Num, 6, u"Horaire à laquelle la classe commence le plus tôt",
         Contrainte(&TypeContraintesClasse::NombreHeuresEcourteesAuPlusTot, false)},
        {u"JECPLTARD", GCE_Num, 6, u"Nombre de jours par semaine où la classe fini le plus tard",
         Contrainte(&TypeContraintesClasse::JoursEcourtesAuPlusTardGarantis, false)},
        {u"NHECPLTARD", GCE_Num, 6, u"Horaire à laquelle la classe fini le plus tard",
         Contrainte(&TypeContraintesClasse::NombreHeuresEcourteesAuPlusTard, false)},
    };
    AjouterColonnesNumerotees<T>(
        l, u"DEMIP_", 7, GCE_Num, 1, u"Jours de demi-pension de la classe",
        [](const T& r, const TContexteExportTables& c, int32_t k) {
          const TypeContraintesClasse* x =
              c.Base->XiContraintesClasse()->TrouverArticle(r.NumeroContraintes);
          return TValeurExport::DeLogique(x && ((x->JoursConcernesDemiPension >> (k - 1)) & 1));
        });
    return l;
  }();
  RemplirTableDeBase<T>(ATable, AContexte, *AContexte.Base->XiClasse(), LColonnes,
                        [&AContexte](const T& r) {
                          return ClasseDansFiltreExport(
                              AContexte, AContexte.Base->XiClasse()->GetNumeroParIdent(r.Ident));
                        });
}

void RemplirExportPartition(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypePartition;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de partition", Ident<T>()},
      {u"NOM", GCE_Chaine, 12, u"Nom de partition", Texte(&T::Nom)},
      {u"CLASSE", GCE_Num, 10, u"Identifiant de classe",
       Reference(&T::NumeroClasse, &TBaseXiSco::XiClasse)},
      {u"ACCOMP", GCE_Logique, 1, u"Partition d'accompagnement personnalisé", Booleen(&T::Gaev)},
  };
  RemplirTableDeBase<T>(
      ATable, AContexte, *AContexte.Base->XiPartition(), LColonnes,
      [&AContexte](const T& r) { return ClasseDansFiltreExport(AContexte, r.NumeroClasse); });
}

void RemplirExportPartie(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypePartieDeClasse;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant des parties", Ident<T>()},
      {u"NOM", GCE_Chaine, 16, u"Nom des parties", Texte(&T::Nom)},
      {u"EFFECTIF", GCE_Num, 3, u"Effectif des parties", Nombre(&T::Effectif)},
      {u"HENS", GCE_Num, 1, u"Partie hors enseignement", Logique(&T::HorsEnseignement)},
      {u"PARTITION", GCE_Num, 10, u"Identifiant de partition",
       Reference(&T::NumeroPartition, &TBaseXiSco::XiPartition)},
  };
  RemplirTableDeBase<T>(
      ATable, AContexte, *AContexte.Base->XiPartieDeClasse(), LColonnes,
      [&AContexte](const T& r) { return ClasseDansFiltreExport(AContexte, r.NumeroClasse); });
}

void RemplirExportSalle(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeSalle;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de la salle", Ident<T>()},
      {u"NOM", GCE_Chaine, 30, u"Nom de la salle", Texte(&T::Nom)},
      {u"CAPACITE", GCE_Num, 3, u"Capacité de la salle", Nombre(&T::Capacite)},
      {u"SITE", GCE_Num, 10, u"Identifiant du site de la salle",
       Reference(&T::NumeroSite, &TBaseXiSco::XiSite)},
      {u"NBOCCUR", GCE_Num, 5, u"Nombre d'occurence maximum de la salle",
       Nombre(&T::NombreDOccurences)},
      {u"INFOS", GCE_Chaine, 40, u"Information sur la salle", Texte(&T::Infos)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiSalle(), LColonnes);
}

void RemplirExportMEF(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeMEF;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant du MEF", Ident<T>()},
      {u"NUMERO", GCE_Chaine, 11, u"Numéro du MEF", Texte(&T::Matricule)},
      {u"CODE", GCE_Chaine, 6, u"Code1 du MEF", Texte(&T::Code)},
      {u"CODE2", GCE_Chaine, 5, u"Code2 du MEF", Texte(&T::Code2)},
      {u"LIBELLEC", GCE_Chaine, 6, u"Libellé court du MEF", Texte(&T::Libelle)},
      {u"LIBELLEL", GCE_Chaine, 40, u"Libellé long du MEF", Texte(&T::LibelleLong)},
      {u"NIVEAU", GCE_Num, 10, u"Niveau du MEF",
       Reference(&T::NumeroNiveau, &TBaseXiSco::XiNiveau)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiMEF(), LColonnes);
}

void RemplirExportRelationClasseMEF(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeRelationClasseMEF;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de la relation Classe-MEF", Ident<T>()},
      {u"CLASSE", GCE_Num, 10, u"Identifiant de la classe",
       Reference(&T::NumeroClasse, &TBaseXiSco::XiClasse)},
      {u"MEF", GCE_Num, 10, u"Identifiant du MEF", Reference(&T::NumeroMEF, &TBaseXiSco::XiMEF)},
  };
  RemplirTableDeBase<T>(
      ATable, AContexte, *AContexte.Base->XiRelationClasseMEF(), LColonnes,
      [&AContexte](const T& r) { return ClasseDansFiltreExport(AContexte, r.NumeroClasse); });
}

void RemplirExportRelationGroupeComposante(IExportTable& ATable,
                                           const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeRelationGroupeComposante;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de la relation groupe-composante", Ident<T>()},
      {u"GROUPE", GCE_Num, 10, u"Identifiant du groupe",
       Reference(&T::NumeroGroupe, &TBaseXiSco::XiGroupe)},
      {u"GENRE", GCE_Chaine, 15, u"Genre de la composante : Classe ou PartieDivision",
       [](const T& r, const TContexteExportTables&) {
         return TValeurExport::DeTexte(
             r.GenreComposante == TypeGenreRessource::Classe ? u"Classe" : u"PartieDivision");
       }},
      {u"COMPOSANTE", GCE_Num, 10, u"Identifiant de la composante",
       [](const T& r, const TContexteExportTables& c) {
         const TXiClientServeur_* t = r.GenreComposante == TypeGenreRessource::Classe
                                          ? static_cast<TXiClientServeur_*>(c.Base->XiClasse())
                                          : c.Base->XiPartieDeClasse();
         return TValeurExport::DeNombre(t->GetIdent(r.NumeroComposante));
       }},
  };
  RemplirTableDeBase<T>(
      ATable, AContexte, *AContexte.Base->XiRelationGroupeComposante(), LColonnes,
      [&AContexte](const T& r) { return GroupeDansFiltreExport(AContexte, r.NumeroGroupe); });
}

void RemplirExportGenreEtablissement(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeGenreEtablissement;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant du genre établissement", Ident<T>()},
      {u"LIBELLE", GCE_Chaine, 25, u"Libellé du genre établissement", Texte(&T::Libelle)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiGenreEtablissement(), LColonnes);
}

void RemplirExportEtab(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  // An establishment of the base with its record and address (empty when
  // missing).
  struct TEtab {
    const TypeEtablissementBase* Base;
    TypeEtablissement Etab;
    TypeCoordonnees Adresse;
  };
  auto TexteEtab = [](UString TypeEtablissement::*AChamp) {
    return [AChamp](const TEtab& e, const TContexteExportTables&) {
      return TValeurExport::DeTexte(e.Etab.*AChamp);
    };
  };
  auto TexteAdresse = [](UString TypeCoordonnees::*AChamp) {
    return [AChamp](const TEtab& e, const TContexteExportTables&) {
      return TValeurExport::DeTexte(e.Adresse.*AChamp);
    };
  };
  // The establishment's numbers as its services store them in its address.
  auto TelephoneEtab = [](UString TypeCoordonneesEtablissement::*AChamp) {
    return [AChamp](const TEtab& e, const TContexteExportTables&) {
      return TValeurExport::DeTexte(
          TRequetesEtablissement::CoordonneesEtablissementDeCoordonnees(e.Adresse).*AChamp);
    };
  };
  static const TColonnesExport<TEtab> LColonnes = {
      {u"NOM", GCE_Chaine, 255, u"Nom de l'établissement", TexteEtab(&TypeEtablissement::Nom)},
      {u"ADR", GCE_Chaine, 255, u"Adresse de l'établissement",
       TexteAdresse(&TypeCoordonnees::Adresse1)},
      {u"GENRE", GCE_Num, 10, u"Genre de l'établissement",
       [](const TEtab& e, const TContexteExportTables& c) {
         return TValeurExport::DeNombre(
             c.Base->XiGenreEtablissement()->GetIdent(e.Etab.NumeroGenreEtablissement));
       }},
      {u"NUM", GCE_Chaine, 8, u"Numéro RNE de l'établissement",
       TexteEtab(&TypeEtablissement::NumeroRNE)},
      {u"CP", GCE_Chaine, 10, u"Code postal de l'établissement",
       TexteAdresse(&TypeCoordonnees::CodePostal)},
      {u"VILLE", GCE_Chaine, 30, u"Ville de l'établissement",
       [](const TEtab& e, const TContexteExportTables& c) {
         const TypeVille* v = c.Base->XiVille()->TrouverArticle(e.Adresse.NumeroVille);
         return TValeurExport::DeTexte(v ? v->Libelle : UString());
       }},
      {u"ACA", GCE_Chaine, 30, u"Academie de l'établissement",
       TexteEtab(&TypeEtablissement::Academie)},
      {u"DEP", GCE_Chaine, 40, u"Département de l'établissement",
       [](const TEtab& e, const TContexteExportTables& c) {
         uint32_t d = e.Adresse.NumeroDepartement;
         if (d == 0)
           if (const TypeVille* v = c.Base->XiVille()->TrouverArticle(e.Adresse.NumeroVille))
             d = v->NumeroDepartement;
         const TypeDepartement* x = c.Base->XiDepartement()->TrouverArticle(d);
         return TValeurExport::DeTexte(x ? x->Code : UString());
       }},
      {u"SEC", GCE_Chaine, 20, u"Téléphone secrétariat de l'établissement",
       TelephoneEtab(&TypeCoordonneesEtablissement::TelSecretariat)},
      {u"SCO", GCE_Chaine, 20, u"Téléphone scolarité de l'établissement",
       TelephoneEtab(&TypeCoordonneesEtablissement::TelScolarite)},
      {u"FAX", GCE_Chaine, 20, u"Fax de l'établissement",
       TelephoneEtab(&TypeCoordonneesEtablissement::Fax)},
      {u"NOHEBERG", GCE_Chaine, 12, u"Numéro d'hébergement de l'établissement",
       [](const TEtab& e, const TContexteExportTables&) {
         return TValeurExport::DeTexte(e.Base->NumeroHebergement);
       }},
  };
  TBaseXiSco& b = *AContexte.Base;
  TEcrivainTableExportee<TEtab> e(ATable, AContexte, LColonnes);
  TXiEtablissementBase& x = *b.XiEtablissementBase();
  TParcoursIndex p = x.DebutParcours();
  for (const TypeEtablissementBase* r = nullptr; x.ParcoursSuivant(p, r);) {
    if (AContexte.FiltreEtablissement && p.NumeroCourant != AContexte.NumeroEtablissement) continue;
    TEtab l{r, {}, {}};
    if (!b.XiEtablissement()->Lire(r->NumeroEtablissement, l.Etab))
      b.XiEtablissement()->ValeursParDefaut(l.Etab);
    b.XiCoordonnees()->Lire(l.Etab.NumeroCoordonnees, l.Adresse);
    e.EcrireLigne(l);
  }
}

void RemplirExportLibelleHeure(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  struct TPlace {
    uint32_t Place;
    UString Debut, Fin;
    TypeLibelleHoraire LibelleDebut, LibelleFin;
    const TypeSequenceHoraire* Sequence;
  };
  auto Drapeau = [](TypeLibelleHoraire TPlace::*ALibelle, bool TypeLibelleHoraire::*AChamp) {
    return [ALibelle, AChamp](const TPlace& l, const TContexteExportTables&) {
      return TValeurExport::DeLogique((l.*ALibelle).*AChamp);
    };
  };
  auto DrapeauSequence = [](bool TypeSequenceHoraire::*AChamp) {
    return [AChamp](const TPlace& l, const TContexteExportTables&) {
      return TValeurExport::DeLogique(l.Sequence && l.Sequence->*AChamp);
    };
  };
  static const TColonnesExport<TPlace> LColonnes = {
      {u"IPLACE", GCE_Num, 10, u"Indice de la place dans le jour selon la grille KIV",
       [](const TPlace& l, const TContexteExportTables&) {
         return TValeurExport::DeNombre(l.Place);
       }},
      {u"STRHEURDEB", GCE_Chaine, 6, u"Libellé de l'heure de début de la place",
       [](const TPlace& l, const TContexteExportTables&) {
         return TValeurExport::DeTexte(l.Debut);
       }},
      {u"HEUREDEB", GCE_Date, 8, u"Horaire de début de la place",
       [](const TPlace& l, const TContexteExportTables&) {
         return TValeurExport::DeDate(l.LibelleDebut.Horaire);
       }},
      {u"ECRANDEB", GCE_Num, 1, u"Affichage de l'horaire de début",
       Drapeau(&TPlace::LibelleDebut, &TypeLibelleHoraire::AffichageEcran)},
      {u"IMPRDEB", GCE_Num, 1, u"Impression de l'horaire de début",
       Drapeau(&TPlace::LibelleDebut, &TypeLibelleHoraire::AffichageImpression)},
      {u"STRHEURFIN", GCE_Chaine, 6, u"Libellé de l'heure de fin de la place",
       [](const TPlace& l, const TContexteExportTables&) { return TValeurExport::DeTexte(l.Fin); }},
      {u"HEUREFIN", GCE_Date, 8, u"Horaire de fin de la place",
       [](const TPlace& l, const TContexteExportTables&) {
         return TValeurExport::DeDate(l.LibelleFin.Horaire);
       }},
      {u"ECRANFIN", GCE_Num, 1, u"Affichage de l'horaire de fin",
       Drapeau(&TPlace::LibelleFin, &TypeLibelleHoraire::AffichageEcran)},
      {u"IMPRFIN", GCE_Num, 1, u"Impression de l'horaire de fin",
       Drapeau(&TPlace::LibelleFin, &TypeLibelleHoraire::AffichageImpression)},
      {u"NOMSEQ", GCE_Chaine, 6, u"Nom donné à la séquence affiché dans la grille",
       [](const TPlace& l, const TContexteExportTables&) {
         return TValeurExport::DeTexte(l.Sequence ? l.Sequence->Code : UString(u" "));
       }},
      {u"ECRANSEQ", GCE_Num, 1, u"Affichage de la séquence",
       DrapeauSequence(&TypeSequenceHoraire::AffichageEcran)},
      {u"IMPRSEQ", GCE_Num, 1, u"Impression de la séquence",
       DrapeauSequence(&TypeSequenceHoraire::AffichageImpression)},
      {u"AFFICHSEQ", GCE_Num, 1, u"Préférence d'affichage en séquence",
       [](const TPlace&, const TContexteExportTables& c) {
         return TValeurExport::DeLogique(c.Base->ParametresConfiguration()->GetAfficherSequences());
       }},
  };
  TBaseXiSco& b = *AContexte.Base;
  TXiLibelleHoraire& h = *b.XiLibelleHoraire();
  TXiSequenceHoraire& s = *b.XiSequenceHoraire();
  const uint32_t LParSequence = b.ParametresGrille()->GetPlacesParSequence();
  TEcrivainTableExportee<TPlace> e(ATable, AContexte, LColonnes);
  for (uint32_t p = 0; p < b.ParametresGrille()->GetPlacesParJour(); ++p) {
    TPlace l{p, {}, {}, {}, {}, nullptr};
    // The start and end rows of the place, as text and as times.
    h.GetStrHeureEx(H_Debut, p, l.Debut);
    h.GetStrHeureEx(H_Fin, p, l.Fin);
    h.LireLibelleHoraire(p, H_Debut, l.LibelleDebut);
    h.LireLibelleHoraire(p, H_Fin, l.LibelleFin);
    l.LibelleDebut.Horaire = h.GetHeureEx(H_Debut, p);
    l.LibelleFin.Horaire = h.GetHeureEx(H_Fin, p);
    if (LParSequence && p % LParSequence == 0)
      l.Sequence = s.TrouverArticle(s.ChercherSequenceHoraire(p / LParSequence));
    e.EcrireLigne(l);
  }
}

void RemplirExportCalendrier(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  struct TPeriode {
    const TypeCalendrier* Calendrier;
    TypePeriodeCalendrier Periode;
    int32_t Ordre, Nombre;
  };
  static const TColonnesExport<TPeriode> LColonnes = [] {
    TColonnesExport<TPeriode> l = {
        {u"NCAL", GCE_Num, 10, u"Identifiant calendrier",
         [](const TPeriode& p, const TContexteExportTables&) {
           return TValeurExport::DeNombre(p.Calendrier->Ident);
         }},
        {u"TYPE", GCE_Chaine, 1,
         u"Type de calendrier (T(trimestriel), S(semestriel), H(hebdomadaire) ou (P)personnalisé",
         [](const TPeriode& p, const TContexteExportTables&) {
           static const char16_t* const LTypes[] = {u"T", u"S", u"H", u"P"};
           const size_t m = size_t(p.Calendrier->ModeleCalendrier);
           return m < 4 ? TValeurExport::DeTexte(LTypes[m]) : TValeurExport();
         }},
        {u"LIBELLE", GCE_Chaine, 25, u"Libellé de la période",
         [](const TPeriode& p, const TContexteExportTables&) {
           return TValeurExport::DeTexte(p.Periode.Libelle);
         }},
        {u"ORDRE", GCE_Num, 6, u"Ordre de période du calendrier",
         [](const TPeriode& p, const TContexteExportTables&) {
           return TValeurExport::DeNombre(p.Ordre);
         }},
        {u"NP", GCE_Num, 6, u"Nombre de période du calendrier",
         [](const TPeriode& p, const TContexteExportTables&) {
           return TValeurExport::DeNombre(p.Nombre);
         }},
    };
    AjouterColonnesSemaines<TPeriode>(
        l, u"DOM", u"",
        [](const TPeriode& p, const TContexteExportTables&) { return p.Periode.DomainePeriode; });
    return l;
  }();
  TBaseXiSco& b = *AContexte.Base;
  TEcrivainTableExportee<TPeriode> e(ATable, AContexte, LColonnes);
  TXiCalendrier& x = *b.XiCalendrier();
  TParcoursIndex p = x.DebutParcours();
  for (const TypeCalendrier* r = nullptr; x.ParcoursSuivant(p, r);) {
    std::vector<uint32_t> LPeriodes;
    try {
      LPeriodes = b.XiRelationAlternancePeriodeCalendrierCalendrier()->PeriodesDuCalendrier(
          p.NumeroCourant, 0);
    } catch (const Exception&) {
      continue;
    }
    int32_t LOrdre = 0;
    for (uint32_t n : LPeriodes) {
      TPeriode l{r, {}, ++LOrdre, int32_t(LPeriodes.size())};
      b.XiPeriodeCalendrier()->Lire(n, l.Periode);
      e.EcrireLigne(l);
    }
  }
}

void RemplirExportConstante(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  struct TConstantes {
    const TBaseXiSco* Base;
  };
  using R = TConstantes;
  auto G = [](const R& r) -> const TParametresGrille& { return *r.Base->ParametresGrille(); };
  auto Version = [](size_t AIndice) {
    return [AIndice](const R&, const TContexteExportTables&) {
      IPtr<IInformationApplication> i = GetInformationApplication();
      const TypeVersion v = i ? i->GetVersion() : TypeVersion();
      return TValeurExport::DeNombre(AIndice < v.Numeros.size() ? v.Numeros[AIndice] : 0);
    };
  };
  auto PlaceMinutes = [](bool AFin) {
    return [AFin](const R& r, const TContexteExportTables& c) {
      const TParametresGrille& g = *r.Base->ParametresGrille();
      return TValeurExport::DeNombre(
          PlaceEnMinutesExport(TGrilleMinutesExport::DeLaBase(c),
                               AFin ? g.GetFinDemiPension() : g.GetDebutDemiPension()));
    };
  };
  static const TColonnesExport<R> LColonnes = [&] {
    TColonnesExport<R> l = {
        {u"PREJOURSEM", GCE_Num, 1, u"Premier jour de la semaine de la grille",
         [G](const R& r, const TContexteExportTables&) {
           return TValeurExport::DeNombre(G(r).GetPremierJourSemaine());
         }},
        {u"PREMDATE", GCE_Date, 8, u"Date de début de l'année Scolaire",
         [](const R& r, const TContexteExportTables&) {
           return TValeurExport::DeDate(r.Base->ParametresAnnee()->GetPremiereDate());
         }},
        {u"DERDATE", GCE_Date, 8, u"Date de fin de l'année Scolaire",
         [](const R& r, const TContexteExportTables&) {
           return TValeurExport::DeDate(r.Base->ParametresAnnee()->GetDerniereDate());
         }},
    };
    // Weekdays from Monday; the grid's day indexes count from its first day.
    static const char16_t* const LJours[][2] = {{u"LUNDI", u"Lundi"},       {u"MARDI", u"Mardi"},
                                                {u"MERCREDI", u"Mercredi"}, {u"JEUDI", u"Jeudi"},
                                                {u"VENDREDI", u"Vendredi"}, {u"SAMEDI", u"Samedi"},
                                                {u"DIMANCHE", u"Dimanche"}};
    for (int32_t j = 0; j < 7; ++j)
      l.push_back({LJours[j][0], GCE_Num, 1, UString(LJours[j][1]) + u" jour ouvré de la grille",
                   [G, j](const R& r, const TContexteExportTables&) {
                     const TParametresGrille& g = G(r);
                     // Weekday numbers 1 = Sunday: Monday is 2.
                     const int32_t LJourSemaine = j == 6 ? 1 : j + 2;
                     const int32_t p = int32_t(g.GetPremierJourSemaine());
                     const int32_t i = LJourSemaine < p ? LJourSemaine - p + 7 : LJourSemaine - p;
                     return TValeurExport::DeLogique(i >= 0 && i < 7 && g.GetJoursOuvres(i));
                   }});
    TColonnesExport<R> s = {
        {u"DEBPENSION", GCE_Num, 2, u"Place début de la demi-Pension sur la grille",
         [G](const R& r, const TContexteExportTables&) {
           return TValeurExport::DeNombre(G(r).GetDebutDemiPension());
         }},
        {u"FINPENSION", GCE_Num, 2, u"Place fin de la demi-Pension sur la grille",
         [G](const R& r, const TContexteExportTables&) {
           return TValeurExport::DeNombre(G(r).GetFinDemiPension());
         }},
        {u"PLACEPARJ", GCE_Num, 6, u"Nombre de place par jour sur la grille",
         [G](const R& r, const TContexteExportTables&) {
           return TValeurExport::DeNombre(G(r).GetPlacesParJour());
         }},
        {u"PLACEPARH", GCE_Num, 6, u"Nombre de place par séquence sur la grille",
         [G](const R& r, const TContexteExportTables&) {
           return TValeurExport::DeNombre(G(r).GetPlacesParSequence());
         }},
        {u"DUREESEQ", GCE_Num, 6, u"Durée d'une séquence sur la grille",
         [G](const R& r, const TContexteExportTables&) {
           return TValeurExport::DeNombre(DureeEnMinutesExport(G(r).GetDureeSequence()));
         }},
        {u"DEBMNPENSI", GCE_Num, 5, u"Conversion en minute du début de la demi-pension",
         PlaceMinutes(false)},
        {u"FINMNPENSI", GCE_Num, 5, u"Conversion en minute de la fin de la demi-pension",
         PlaceMinutes(true)},
        {u"VERPROD", GCE_Chaine, 255, u"Nom de l'application produite lors de l'exportation",
         [](const R&, const TContexteExportTables&) {
           IPtr<IInformationApplication> i = GetInformationApplication();
           return TValeurExport::DeTexte(i ? i->GetNomApplication() : UString());
         }},
        {u"VERVERS", GCE_Num, 4, u"Numéro de la version KIV lors de l'exportation", Version(0)},
        {u"VERSOUS", GCE_Num, 4, u"Numéro de la sous version KIV lors de l'exportation",
         Version(1)},
        {u"VERREAL", GCE_Num, 4, u"Numéro de release KIV lors de l'exportation", Version(2)},
        {u"VERSSREA", GCE_Num, 4, u"Numéro de sous release KIV lors de l'exportation", Version(3)},
        {u"IMPDATE", GCE_Date, 8, u"Date choisie pour l'exportation",
         [](const R&, const TContexteExportTables& c) {
           return TValeurExport::DeDate(c.DateExport);
         }},
        {u"IDENTBASE", GCE_Num, 10, u"Identifiant de la base KIV exportée",
         [](const R& r, const TContexteExportTables&) {
           return TValeurExport::DeNombre(r.Base->ParametresPropriete()->GetIdentificateurBase());
         }},
        {u"LIBSEMA", GCE_Chaine, 2, u"Libelle affiché des semaines \"A\"",
         [](const R& r, const TContexteExportTables&) {
           return TValeurExport::DeTexte(r.Base->ParametresLibelle()->GetLibelleSemaineA());
         }},
        {u"LIBSEMB", GCE_Chaine, 2, u"Libelle affiché des semaines \"B\"",
         [](const R& r, const TContexteExportTables&) {
           return TValeurExport::DeTexte(r.Base->ParametresLibelle()->GetLibelleSemaineB());
         }},
        {u"GEREELEVE", GCE_Logique, 1, u"Gestion des élèves active",
         Constante<R>(TValeurExport::DeBooleen(true))},
    };
    l.insert(l.end(), s.begin(), s.end());
    return l;
  }();
  TEcrivainTableExportee<R> e(ATable, AContexte, LColonnes);
  e.EcrireLigne({AContexte.Base});
}

}  // namespace tessaron
