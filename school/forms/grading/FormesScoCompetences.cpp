// Stored forms of report-book items, coefficient sets, marks masks,
// distinctions, homework models and natures.
#include "school/forms/grading/FormesScoCompetences.h"

#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/structure/FormesScoCompetencesOutils.h"
#include "school/interfaces/grading/ServiceSco_Mention.h"
#include "school/interfaces/grading/ServiceSco_ModeleTravailAFaire.h"
#include "school/interfaces/grading/ServiceSco_Nature.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"

namespace tessaron {

// Supplies the storage side of six grading tables, and the rows that distinctions, homework models
// and natures start with. The DeclarerReferences methods pair an Ident field of the stored record
// with a Numero field of the model record and name the table it points to. Three managers walk
// constant arrays of origins and labels, and look for a matching row before they create one
// through the table's service. The Declaration functions join table, form and manager in static
// objects, whose addresses AjouterDeclarationsCompetences puts in the caller's list.
TS_RESOURCESTRING(RS_CptMentionFelicitations, u"Félicitations");
TS_RESOURCESTRING(RS_CptMentionEncouragements, u"Encouragements");
TS_RESOURCESTRING(RS_CptMentionAvertissementTravail, u"Avertissement de travail");
TS_RESOURCESTRING(RS_CptMentionAvertissementConduite, u"Avertissement de conduite");
TS_RESOURCESTRING(RS_CptModeleLeconDuJour, u"Leçon du jour");
TS_RESOURCESTRING(RS_CptModeleRevisions, u"Révisions");
TS_RESOURCESTRING(RS_CptModeleChapitre, u"Chapitre");
TS_RESOURCESTRING(RS_CptModeleExercices, u"Exercices n°");
TS_RESOURCESTRING(RS_CptModeleRedaction, u"Rédaction");
TS_RESOURCESTRING(RS_CptNatureApprentissage, u"Apprentissage");
TS_RESOURCESTRING(RS_CptNaturePassage, u"Passage");
TS_RESOURCESTRING(RS_CptNatureRedoublement, u"Redoublement");
TS_RESOURCESTRING(RS_CptNatureReOrientation, u"Réorientation");
TS_RESOURCESTRING(RS_CptNatureVieActive, u"Vie active");

// --- ITEMLIVRETSCOLAIRE, JEUCOEFFICIENT, MASQUENOTE, MODELETRAVAILAFAIRE.

void TNetItemLivretScolaire::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // The two fields are given by name, as text, so renaming IdentEnseignementLivretScolaire in the
  // stored record or its Numero counterpart in the model means changing these strings as well; the
  // compiler does not link them.
  r.push_back({.ChampIdent = u"IdentEnseignementLivretScolaire",
               .ChampNumero = u"NumeroEnseignementLivretScolaire",
               .Cible = &TXiEnseignementLivretScolaire::ClasseStatique(),
               .Obligatoire = true});
}

// A coefficient set hangs on two rows at once, a class and a grading period, and both references
// are mandatory.
void TNetJeuCoefficient::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentClasse",
               .ChampNumero = u"NumeroClasse",
               .Cible = &TXiClasse::ClasseStatique(),
               .Obligatoire = true});
  // The stored field is called IdentPeriode while the model field is NumeroPeriodeNotation: the
  // two names need not share a stem, so neither can be derived from the other.
  r.push_back({.ChampIdent = u"IdentPeriode",
               .ChampNumero = u"NumeroPeriodeNotation",
               .Cible = &TXiPeriodeNotation::ClasseStatique(),
               .Obligatoire = true});
}

void TNetMasqueNote::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // A mask belongs to one pupil's mark, so the reference is mandatory like those of the two forms
  // above.
  r.push_back({.ChampIdent = u"IdentNoteDEleve",
               .ChampNumero = u"NumeroNoteDEleve",
               .Cible = &TXiNoteDEleve::ClasseStatique(),
               .Obligatoire = true});
}

void TNetModeleTravailAFaire::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // Obligatoire is left at its default here, unlike in the three forms above: the predefined
  // models are shared and have NumeroProfesseur 0, so a model without a teacher is a normal row.
  r.push_back({.ChampIdent = u"IdentProfesseur",
               .ChampNumero = u"NumeroProfesseur",
               .Cible = &TXiProfesseur::ClasseStatique()});
}

// --- NATURE.

void TNetNature::ApresModificationTable(int32_t AAction, uint32_t ANumero) {
  // The generic form handles the change first; the order is then set on the row as the table holds
  // it.
  TFormeStockeeGenerique::ApresModificationTable(AAction, ANumero);
  auto* t = dynamic_cast<TXiNature*>(GetTable());
  TypeNature r;
  // Action 0 is the creation of a row. Any other action leaves the order alone, so editing a
  // nature does not send it to the end. Lire fills r, so nothing is written back when the table
  // has another type or the row cannot be read.
  if (AAction != 0 || !t || !t->Lire(ANumero, r)) return;
  // The new row is already in the table and counts itself: the third nature created finds
  // NbArticles at 3 and gets Ordre 3.
  r.Ordre = t->NbArticles();
  t->Modifier(ANumero, r);
}

namespace formes_competences {

// Pairs a creation origin with its label. The label is a pointer to the resource, so the text is
// loaded when the manager runs and not when the array is initialised.
struct TMentionPredefinie {
  TypeOrigineCreationMention Origine;
  const TChaineRessource* Libelle;
};
// The loop below follows the order of this array, so it is also the order in which missing
// distinctions are created.
const TMentionPredefinie KMentions[] = {
    {OCMent_Expl_Felicitations, &RS_CptMentionFelicitations},
    {OCMent_Expl_Encouragements, &RS_CptMentionEncouragements},
    {OCMent_Expl_AvertissementDeTravail, &RS_CptMentionAvertissementTravail},
    {OCMent_Expl_AvertissementDeConduite, &RS_CptMentionAvertissementConduite},
};

// Fills the table of distinctions when it is empty. It overrides CompleterTableVide, whereas the
// managers of models and natures override CreerArticlesInitiaux and also work on a table that has
// rows.
class TGestionnaireArticlesInitiauxMention : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CompleterTableVide(int32_t ANombreArticles) override {
    // One existing row is enough to stop here, so a predefined distinction that was deleted does
    // not come back while others remain.
    if (ANombreArticles != 0) return;
    TXiMention* t = FBaseXiSco->XiMention();
    for (const TMentionPredefinie& m : KMentions) {
      const UString LLibelle = Charger(*m.Libelle);
      // The origin is the search key, and the first lambda lets a row with the same label stand in
      // for it. The second lambda runs the creation and returns the number of the new row.
      TrouverOuCreerParOrigine(
          t, m.Origine, [&](const TypeMention& r) { return r.Libelle == LLibelle; },
          [&] {
            // Stays 0 when the service is not registered for this base, which reports that no row
            // was created.
            uint32_t c = 0;
            if (IPtr<IServiceMention> s = ServiceRecense<IServiceMention>(FBaseXiSco))
              s->Creer(LLibelle, c);
            return c;
          },
          false, false);
    }
  }
};

// Adds the kind of homework to the origin and label, since the service needs it to create a model.
struct TModelePredefini {
  TypeOrigineCreationModeleTravailAFaire Origine;
  const TChaineRessource* Libelle;
  TypeGenreTravailAFaire Genre;
};
// The first three models are of kind G1_AApprendre, the last two of kind G2_AFaire. The kind is
// used at creation and plays no part in recognising an existing model.
const TModelePredefini KModeles[] = {
    {OCMTAF_Pre_LeconDuJour, &RS_CptModeleLeconDuJour, G1_AApprendre},
    {OCMTAF_Pre_Revision, &RS_CptModeleRevisions, G1_AApprendre},
    {OCMTAF_Pre_Chapitre, &RS_CptModeleChapitre, G1_AApprendre},
    {OCMTAF_Pre_Exercices, &RS_CptModeleExercices, G2_AFaire},
    {OCMTAF_Pre_Redaction, &RS_CptModeleRedaction, G2_AFaire},
};

// Finds or creates the shared homework models. With ARechercheSeule set the request is passed on
// as a search, so the caller decides whether missing models may be added.
class TGestionnaireArticlesInitiauxModeleTravailAFaire
    : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiModeleTravailAFaire* t = FBaseXiSco->XiModeleTravailAFaire();
    for (const TModelePredefini& m : KModeles) {
      const UString LLibelle = Charger(*m.Libelle);
      // Only a shared model stands in for a predefined one.
      TrouverOuCreerParOrigine(
          t, m.Origine,
          [&](const TypeModeleTravailAFaire& r) {
            return r.NumeroProfesseur == 0 && r.Libelle == LLibelle;
          },
          [&] {
            // As for distinctions, 0 means that nothing was created. The new model must have no
            // teacher, or the test above would not recognise it on a later run.
            uint32_t c = 0;
            if (IPtr<IServiceModeleTravailAFaire> s =
                    ServiceRecense<IServiceModeleTravailAFaire>(FBaseXiSco))
              s->Creer(0, LLibelle, m.Genre, c);
            return c;
          },
          ARechercheSeule, false);
    }
  }
};

struct TNaturePredefinie {
  TypeOrigineCreationNature Origine;
  const TChaineRessource* Libelle;
};
// Creation order matters here: TNetNature numbers natures by the row count at creation, so in an
// empty table Apprentissage would get 1 and Vie active 5.
const TNaturePredefinie KNatures[] = {
    {TypeOrigineCreationNature::OCN_Pre_Apprentissage, &RS_CptNatureApprentissage},
    {TypeOrigineCreationNature::OCN_Pre_Passage, &RS_CptNaturePassage},
    {TypeOrigineCreationNature::OCN_Pre_Redoublement, &RS_CptNatureRedoublement},
    {TypeOrigineCreationNature::OCN_Pre_ReOrientation, &RS_CptNatureReOrientation},
    {TypeOrigineCreationNature::OCN_Pre_VieActive, &RS_CptNatureVieActive},
};

// Finds or creates the predefined natures, matching a row by origin or by label alone, as natures
// have no teacher to test.
class TGestionnaireArticlesInitiauxNature : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiNature* t = FBaseXiSco->XiNature();
    for (const TNaturePredefinie& m : KNatures) {
      const UString LLibelle = Charger(*m.Libelle);
      TrouverOuCreerParOrigine(
          t, m.Origine, [&](const TypeNature& r) { return r.Libelle == LLibelle; },
          [&] {
            uint32_t c = 0;
            if (IPtr<IServiceNature> s = ServiceRecense<IServiceNature>(FBaseXiSco))
              s->Creer(LLibelle, c);
            return c;
          },
          ARechercheSeule, false);
    }
  }
};

}  // namespace formes_competences

// --- Declarations.

const TDeclarationTableStockee& DeclarationItemLivretScolaire() {
  // A function-local static is built once, on the first call, even with several threads. Later
  // calls return the same object, so its address may be kept.
  static const TDeclarationTableStockee d =
      DeclarerTable(u"ITEMLIVRETSCOLAIRE", &TXiItemLivretScolaire::ClasseStatique(),
                    &ConstruireForme<TNetItemLivretScolaire>,
                    DepuisProduits(TypeVersion{23, 0, 0, 0}, TypeVersion{23, 0, 0, 0},
                                   TypeVersion{23, 0, 0, 0}, TypeVersion{23, 0, 0, 0}));
  return d;
}

const TDeclarationTableStockee& DeclarationJeuCoefficient() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"JEUCOEFFICIENT", &TXiJeuCoefficient::ClasseStatique(), &ConstruireForme<TNetJeuCoefficient>,
      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion()));
  return d;
}

const TDeclarationTableStockee& DeclarationMasqueNote() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"MASQUENOTE", &TXiMasqueNote::ClasseStatique(), &ConstruireForme<TNetMasqueNote>,
      DepuisProduits(TypeVersion{22, 0, 0, 0}, TypeVersion{22, 0, 0, 0}, TypeVersion{22, 0, 0, 0},
                     TypeVersion{22, 0, 0, 0}));
  return d;
}

const TDeclarationTableStockee& DeclarationMention() {
  // The lambda is there because Createur must be set after DeclarerTable returns, yet before the
  // result becomes the constant static object.
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"MENTION", &TXiMention::ClasseStatique(), &ConstruireForme<TNetMention>,
                      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0},
                                     TypeVersion{10, 0, 0, 0}));
    // Attaches the manager type to the table; without it the declaration would carry no link to
    // the predefined distinctions.
    r.Createur =
        CreateurGroupeCompetences<formes_competences::TGestionnaireArticlesInitiauxMention>();
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationModeleTravailAFaire() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"MODELETRAVAILAFAIRE", &TXiModeleTravailAFaire::ClasseStatique(),
        &ConstruireForme<TNetModeleTravailAFaire>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion()));
    r.Createur = CreateurGroupeCompetences<
        formes_competences::TGestionnaireArticlesInitiauxModeleTravailAFaire>();
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationNature() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"NATURE", &TXiNature::ClasseStatique(), &ConstruireForme<TNetNature>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion()));
    r.Createur =
        CreateurGroupeCompetences<formes_competences::TGestionnaireArticlesInitiauxNature>();
    return r;
  }();
  return d;
}

// Appends without clearing or looking for duplicates, so a second call with the same list would
// enter the fourteen tables twice.
void AjouterDeclarationsCompetences(TListeDeclarationsTables& AListe) {
  // The list receives addresses, not copies. That holds because the declarations are returned by
  // reference; returning one by value would no longer compile here. Entries follow the
  // alphabetical order of the table names.
  for (const TDeclarationTableStockee* d :
       {&DeclarationItemLivretScolaire(), &DeclarationJeuCoefficient(), &DeclarationMasqueNote(),
        &DeclarationMention(), &DeclarationModeleTravailAFaire(), &DeclarationNature(),
        &DeclarationNiveauDAcquisition(), &DeclarationNoteDEleve(), &DeclarationNoteExamen(),
        &DeclarationPalier(), &DeclarationPeriodeNotation(), &DeclarationPilierDeCompetence(),
        &DeclarationProfesseurHistorique(), &DeclarationProgression()})
    AListe.push_back(d);
}

}  // namespace tessaron
