// The stored forms of the motives of resource absences, resource absences
// and modifications and cancellations, with the initial motives.
#include "school/forms/timetable/FormesScoAbsencesRessources.h"

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/structure/FormesScoNiveauxAlternancesOutils.h"
#include "school/interfaces/timetable/ServiceSco_MotifAbsenceRessource.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_ModificationRessource.h"
#include "school/model/timetable/TableSco_MotifAbsenceRessource.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

// Receives the raw stored number, so the message shows the value that was refused.
TS_RESOURCESTRING(RS_StatutMotifHorsLimites, u"StatutMotif hors limites : %d");
// The fifteen labels below are more than display text: CreerArticlesInitiaux also compares them
// with the labels of existing records. Changing one changes which records are recognised when none
// carries the expected origin.
TS_RESOURCESTRING(RS_MotifMaladie, u"Maladie");
TS_RESOURCESTRING(RS_MotifGardeEnfant, u"Garde d'enfant");
TS_RESOURCESTRING(RS_MotifEvenementFamilial, u"Evènement familial");
TS_RESOURCESTRING(RS_MotifConvenancePersonnelle, u"Convenance personnelle");
TS_RESOURCESTRING(RS_MotifExamens, u"Examens");
TS_RESOURCESTRING(RS_MotifAutres, u"Autres");
TS_RESOURCESTRING(RS_MotifFormationEtConcours, u"Formations et concours");
TS_RESOURCESTRING(RS_MotifSyndicat, u"Syndicat");
TS_RESOURCESTRING(RS_MotifFonctionsElectives, u"Fonctions électives");
TS_RESOURCESTRING(RS_MotifReunionsInternes, u"Réunions internes");
TS_RESOURCESTRING(RS_MotifSortiePedagogique, u"Sortie pédagogique");
TS_RESOURCESTRING(RS_MotifActiviteSportive, u"Activité sportive");
TS_RESOURCESTRING(RS_MotifActiviteCulturelle, u"Activité culturelle");
TS_RESOURCESTRING(RS_MotifMetierama, u"Métiérama");
TS_RESOURCESTRING(RS_MotifStage, u"Stage");

// The result can be tested as a condition, and CreerArticlesInitiaux does so before calling it.
IPtr<IServiceMotifAbsenceRessource> GetServiceMotifAbsenceRessource(const TBaseXi* ABase) {
  return Service<IServiceMotifAbsenceRessource>(ABase);
}

namespace {

// --- MOTIFABSENCERESSOURCE

struct TMotifPredefini {
  // Key of the row: GetLibelle, GetArticlePreExistant and SetMotifStandard all work from it.
  TypeOrigineCreationMotifAbsenceRessource Origine;
  // Points to the resource rather than holding its text, which lets the table be constexpr and
  // leaves the loading to Charger at the time of use.
  const TChaineRessource* Libelle;
  TColor Couleur;
  TypeStatutMotif Professeur;
  TypeStatutMotif Eleves;  // Groupe, Classe and PartieDivision; Salle has none
};
// Each origin appears once, which the lookups rely on: GetLibelle stops at the first match, while
// GetArticlePreExistant goes through all the rows. The order is also the order in which missing
// motives are created. Only the last five rows give pupils a status, and the very last gives none
// to teachers.
constexpr TMotifPredefini KMotifsPredefinis[] = {
    {OCMAR_Pre_Maladie, &RS_MotifMaladie, 0x0000FFFF, Personnel, SMAucun},
    {OCMAR_Pre_GardeEnfant, &RS_MotifGardeEnfant, 0x000000FF, Personnel, SMAucun},
    {OCMAR_Pre_EvenementFamilial, &RS_MotifEvenementFamilial, 0x00FF8080, Personnel, SMAucun},
    {OCMAR_Pre_ConvenancePersonnel, &RS_MotifConvenancePersonnelle, 0x00FF0000, Personnel, SMAucun},
    {OCMAR_Pre_Examens, &RS_MotifExamens, 0x0040FF00, Personnel, SMAucun},
    {OCMAR_Pre_Autres, &RS_MotifAutres, 0x00FF80FF, Personnel, SMAucun},
    {OCMAR_Pre_FormationEtConcours, &RS_MotifFormationEtConcours, 0x00FFFF00, Administratif,
     SMAucun},
    {OCMAR_Pre_Syndicat, &RS_MotifSyndicat, 0x00808040, Administratif, SMAucun},
    {OCMAR_Pre_FunctionsElectives, &RS_MotifFonctionsElectives, 0x000080FF, Administratif, SMAucun},
    {OCMAR_Pre_ReunionsInternes, &RS_MotifReunionsInternes, 0x00008080, Administratif, SMAucun},
    {OCMAR_Pre_SortiePedagogique, &RS_MotifSortiePedagogique, 0x00800080, Accompagnateur, AbsEleve},
    {OCMAR_Pre_ActiviteSportive, &RS_MotifActiviteSportive, 0x00808000, Accompagnateur, AbsEleve},
    {OCMAR_Pre_ActiviteCulturelle, &RS_MotifActiviteCulturelle, 0x00F0CAA6, Accompagnateur,
     AbsEleve},
    {OCMAR_Pre_Metierama, &RS_MotifMetierama, 0x00000080, Accompagnateur, AbsEleve},
    {OCMAR_Pre_Stage, &RS_MotifStage, 0x00FF00FF, SMAucun, AbsEleve},
};

// Links each predefined origin to a record of the table, reusing one that exists before asking the
// service to create it. The link is what SetMotifStandard stores, and 0 stands for no record.
class TGestionnaireArticlesInitiauxMotifAbsenceRessource
    : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // With ARechercheSeule nothing is created: motives that are found are linked and the others are
  // set to 0.
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiMotifAbsenceRessource* t = FBaseXiSco->XiMotifAbsenceRessource();
    for (const TMotifPredefini& p : KMotifsPredefinis) {
      // The model serves twice: its label is compared with the existing records, and the whole of
      // it is handed to the service if a record must be created.
      const TypeMotifAbsenceRessource LModele =
          TMotifsAbsenceParDefaut::GetArticlePreExistant(t, p.Origine);
      uint32_t n = 0;
      uint32_t LParLibelle = 0;
      // Ranks start at 1. The loop stops at the first record with the right origin but keeps going
      // after a mere label match, as a better one may follow. If rank 2 has the label and rank 5
      // the origin, rank 5 wins; if only rank 2 matches, it is used and nothing is created.
      for (int32_t i = 1; i <= t->NbArticles() && n == 0; ++i) {
        const TypeMotifAbsenceRessource* r = t->TrouverArticle(t->NumeroDeRang(i));
        if (!r) continue;
        if (r->OrigineCreation == p.Origine)
          n = t->NumeroDeRang(i);
        else if (LParLibelle == 0 && r->Libelle == LModele.Libelle)
          LParLibelle = t->NumeroDeRang(i);
      }
      // The label is only a fallback. A record taken this way keeps its own origin, colour and
      // statuses: it is linked, not rewritten.
      if (n == 0) n = LParLibelle;
      if (n == 0 && !ARechercheSeule) {
        // The failure of one motive is traced and the loop goes on, so it does not deprive the
        // base of the following ones.
        try {
          if (auto s = GetServiceMotifAbsenceRessource(FBaseXiSco)) s->CreerSurModele(LModele, n);
        } catch (...) {
          // The number is reset after the trace because the service receives it by reference and
          // may have set it before throwing.
          TracerEchecArticleInitial(t, p.Origine, MessageDe(std::current_exception(), u"?"));
          n = 0;
        }
      }
      // Runs for each row, found or not, so a motive that is missing is explicitly set to 0 and no
      // earlier link remains.
      t->SetMotifStandard(p.Origine, n);
    }
  }
};

}  // namespace

// An origin absent from the table gives an empty string, not an error.
UString TMotifsAbsenceParDefaut::GetLibelle(TypeOrigineCreationMotifAbsenceRessource AFlag) {
  for (const TMotifPredefini& p : KMotifsPredefinis)
    if (p.Origine == AFlag) return Charger(*p.Libelle);
  return {};
}

// The table's defaults come first and the predefined values overwrite them; the other order would
// lose the predefined ones. AXi may be null, and the record then starts from the defaults of its
// type. An origin without a row still gets its OrigineCreation, with an empty label and the
// default colour and statuses.
TypeMotifAbsenceRessource TMotifsAbsenceParDefaut::GetArticlePreExistant(
    TXiMotifAbsenceRessource* AXi, TypeOrigineCreationMotifAbsenceRessource AFlag) {
  TypeMotifAbsenceRessource r;
  if (AXi) AXi->ValeursParDefaut(r);
  r.OrigineCreation = AFlag;
  r.Libelle = GetLibelle(AFlag);
  for (const TMotifPredefini& p : KMotifsPredefinis)
    if (p.Origine == AFlag) {
      r.CouleurMotif = p.Couleur;
      // One pupil status is spread over three kinds of resource. For OCMAR_Pre_SortiePedagogique,
      // Professeur gets Accompagnateur, Groupe, Classe and PartieDivision get AbsEleve, and Salle
      // gets SMAucun.
      r.StatutMotif[TypeGenreRessource::Professeur] = p.Professeur;
      r.StatutMotif[TypeGenreRessource::Groupe] = p.Eleves;
      r.StatutMotif[TypeGenreRessource::Classe] = p.Eleves;
      r.StatutMotif[TypeGenreRessource::PartieDivision] = p.Eleves;
      r.StatutMotif[TypeGenreRessource::Salle] = SMAucun;
    }
  return r;
}

// --- Forms.

void TNetMotifAbsenceRessource::ApresConversionDepuisNet(const TypeNetMotifAbsenceRessource& s,
                                                         TypeMotifAbsenceRessource& m,
                                                         IPtr<IErreur>& e, int32_t) {
  // Stored statuses are plain numbers, so each is checked before the cast to the enumeration, with
  // AbsEleve as the highest accepted. A bad one is reported and becomes SMAucun, and the loop
  // continues, so the other statuses of the record are kept.
  for (size_t i = 0; i < s.StatutMotif.size(); ++i) {
    if (s.StatutMotif[i] > AbsEleve) {
      ErreurConversionLecture(e, Format(RS_StatutMotifHorsLimites, {int64_t{s.StatutMotif[i]}}));
      m.StatutMotif.Elements[i] = SMAucun;
    } else {
      m.StatutMotif.Elements[i] = static_cast<TypeStatutMotif>(s.StatutMotif[i]);
    }
  }
}

void TNetMotifAbsenceRessource::ApresConversionVersNet(const TypeMotifAbsenceRessource& m,
                                                       TypeNetMotifAbsenceRessource& s,
                                                       IPtr<IErreur>&, uint32_t, int32_t) {
  // No check is needed in this direction: the values come from the typed record and are copied
  // slot by slot.
  for (size_t i = 0; i < s.StatutMotif.size(); ++i) s.StatutMotif[i] = m.StatutMotif.Elements[i];
}

void TNetModificationRessource::ApresConversionDepuisNet(const TypeNetModificationRessource& s,
                                                         TypeModificationRessource& m,
                                                         IPtr<IErreur>& e, int32_t) {
  // The identifier means nothing without its kind, which selects the table to search. The kind is
  // therefore checked first, and one beyond PartitionEx leaves the resource number at 0 with an
  // error instead of being used to choose a table.
  if (s.GenreRessourceEx > PartitionEx) {
    m.NumeroRessource = 0;
    ErreurConversionLecture(e, Charger(RS_RessourceInexistante));
    return;
  }
  m.NumeroRessource = TraduireIdentEnNumero(
      TableDeGenre(GetBase(), InfoType<TypeGenreRessourceEx>(), s.GenreRessourceEx),
      s.IdentRessource, true, GetTable(), e);
}

void TNetModificationRessource::ApresConversionVersNet(const TypeModificationRessource& m,
                                                       TypeNetModificationRessource& s,
                                                       IPtr<IErreur>& e, uint32_t, int32_t) {
  // Mirror of the reading: a kind out of range writes identifier 0 and reports an error, so no
  // number is looked up in a wrong table.
  if (m.GenreRessourceEx > PartitionEx) {
    s.IdentRessource = 0;
    ErreurConversionEcriture(e, Charger(RS_RessourceInexistante));
    return;
  }
  s.IdentRessource = TraduireNumeroEnIdent(
      TableDeGenre(GetBase(), InfoType<TypeGenreRessourceEx>(), m.GenreRessourceEx),
      m.NumeroRessource, true, GetTable(), e);
}

// --- ABSENCERESSOURCE

void TNetAbsenceRessource::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // Only the motive can be declared, because its target is always the same table. The resource
  // depends on GenreRessource and is translated by the two methods that follow.
  r.push_back({.ChampIdent = u"IdentMotif",
               .ChampNumero = u"NumeroMotif",
               .Cible = &TXiMotifAbsenceRessource::ClasseStatique(),
               .Obligatoire = true});
}

void TNetAbsenceRessource::ApresConversionDepuisNet(const TypeNetAbsenceRessource& s,
                                                    TypeAbsenceRessource& m, IPtr<IErreur>& e,
                                                    int32_t) {
  // The stored kind is a byte while the model uses a scoped enumeration, hence the cast for the
  // comparison. Salle is the last kind accepted here, whereas the modifications above use the
  // extended kinds up to PartitionEx.
  if (s.GenreRessource > static_cast<uint8_t>(TypeGenreRessource::Salle)) {
    m.NumeroRessource = 0;
    ErreurConversionLecture(e, Charger(RS_RessourceInexistante));
    return;
  }
  m.NumeroRessource = TraduireIdentEnNumero(
      TableDeGenre(GetBase(), InfoType<TypeGenreRessource>(), s.GenreRessource), s.IdentRessource,
      true, GetTable(), e);
}

void TNetAbsenceRessource::ApresConversionVersNet(const TypeAbsenceRessource& m,
                                                  TypeNetAbsenceRessource& s, IPtr<IErreur>& e,
                                                  uint32_t, int32_t) {
  // The cast is made once, as the byte is needed both for the range check and to choose the table.
  const auto LGenre = static_cast<uint8_t>(m.GenreRessource);
  if (LGenre > static_cast<uint8_t>(TypeGenreRessource::Salle)) {
    s.IdentRessource = 0;
    ErreurConversionEcriture(e, Charger(RS_RessourceInexistante));
    return;
  }
  s.IdentRessource =
      TraduireNumeroEnIdent(TableDeGenre(GetBase(), InfoType<TypeGenreRessource>(), LGenre),
                            m.NumeroRessource, true, GetTable(), e);
}

// --- ANNULATIONCOURS

void TNetAnnulationCours::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // The cause of the cancellation is left out of the references: it points to a record only when
  // its kind is cacAbsence, which a fixed declaration cannot express.
  r.push_back({.ChampIdent = u"IdentCours",
               .ChampNumero = u"NumeroCours",
               .Cible = &TXiCours::ClasseStatique(),
               .Obligatoire = true});
}

void TNetAnnulationCours::ApresConversionDepuisNet(const TypeNetAnnulationCours& s,
                                                   TypeAnnulationCours& m, IPtr<IErreur>& e,
                                                   int32_t) {
  // Set to 0 first, so that any other kind of cause, or a form without a base, ends with no cause
  // record. An identifier stored with another kind is ignored, not reported.
  m.NumeroCauseAnnulation = 0;
  if (s.GenreCauseAnnulation == cacAbsence && GetBase())
    m.NumeroCauseAnnulation =
        TraduireIdentEnNumero(GetBase()->GetTableDeClasse(TXiAbsenceRessource::ClasseStatique()),
                              s.IdentCauseAnnulation, false, GetTable(), e);
}

void TNetAnnulationCours::ApresConversionVersNet(const TypeAnnulationCours& m,
                                                 TypeNetAnnulationCours& s, IPtr<IErreur>& e,
                                                 uint32_t, int32_t) {
  // Same rule for writing: a cause number left in a record whose kind is not cacAbsence is not
  // written out.
  s.IdentCauseAnnulation = 0;
  if (m.GenreCauseAnnulation == cacAbsence && GetBase())
    s.IdentCauseAnnulation =
        TraduireNumeroEnIdent(GetBase()->GetTableDeClasse(TXiAbsenceRessource::ClasseStatique()),
                              m.NumeroCauseAnnulation, true, GetTable(), e);
}

// Reads the older form by turning its value 10 into cacMalveroSuperposition, then leaves the rest
// to the current form. The source is const, so the change is made on a copy. Other kinds pass
// unchanged.
void TNetAnnulationCours23::ConvertirDepuisNet(const TypeNetAnnulationCours23& s,
                                               TypeAnnulationCours& m, IPtr<IErreur>& e,
                                               int32_t AMode) {
  constexpr uint8_t cac23MalveroSuperpositionIgnoree = 10;
  TypeNetAnnulationCours23 LCopie = s;
  if (LCopie.GenreCauseAnnulation == cac23MalveroSuperpositionIgnoree)
    LCopie.GenreCauseAnnulation = cacMalveroSuperposition;
  TNetAnnulationCours::ConvertirDepuisNet(LCopie, m, e, AMode);
}

// The older form is for reading only. Throwing with the form's name prevents a record from being
// silently written in a layout the program no longer produces.
void TNetAnnulationCours23::ConvertirVersNet(const TypeAnnulationCours&, TypeNetAnnulationCours23&,
                                             IPtr<IErreur>&, uint32_t, int32_t) {
  throw EInvalidOperation(u"Forme ancienne " + GetNom() + u" : écriture impossible");
}

namespace {

const TypeVersion KV8_0_1AC{8, 0, 1, 0};

}  // namespace

// The declaration is built on the first call and lives until the program ends, so callers may keep
// its address, as AjouterDeclarationsAbsencesRessources does.
const TDeclarationTableStockee& DeclarationModificationRessource() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"MODIFICATIONRESSOURCE", &TXiModificationRessource::ClasseStatique(),
      &ConstruireForme<TNetModificationRessource>, DepuisProduits(KV20MN, {}, KV20MN));
  return d;
}

const TDeclarationTableStockee& DeclarationMotifAbsenceRessource() {
  static const TDeclarationTableStockee d = [] {
    auto r =
        DeclarerTable(u"MOTIFABSENCERESSOURCE", &TXiMotifAbsenceRessource::ClasseStatique(),
                      &ConstruireForme<TNetMotifAbsenceRessource>, DepuisProduits(KV20MN, {}, {}));
    // Ties the predefined motives to this table. It is set inside the lambda because the
    // declaration is const once initialised. The three other tables here set no creator.
    r.Createur = &CreerMN<TGestionnaireArticlesInitiauxMotifAbsenceRessource>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationAbsenceRessource() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"ABSENCERESSOURCE", &TXiAbsenceRessource::ClasseStatique(),
                    &ConstruireForme<TNetAbsenceRessource>, DepuisProduits(KV20AC, {}, {}));
  return d;
}

// The versions in FormesAnciennes are upper bounds, in ascending order. A file of version 22 falls
// under the first entry and takes the current form; one of version 23 falls under the second and
// goes through TNetAnnulationCours23, which converts value 10. The first entry keeps files below
// 23 away from that conversion.
const TDeclarationTableStockee& DeclarationAnnulationCours() {
  static const TDeclarationTableStockee d = [] {
    auto r =
        DeclarerTable(u"ANNULATIONCOURS", &TXiAnnulationCours::ClasseStatique(),
                      &ConstruireForme<TNetAnnulationCours>, DepuisProduits(KV20AC, {}, KV8_0_1AC));
    // Files below 23 are read with the current form.
    r.FormesAnciennes = {{TypeVersion{23}, &ConstruireForme<TNetAnnulationCours>},
                         {TypeVersion{24}, &ConstruireForme<TNetAnnulationCours23>}};
    return r;
  }();
  return d;
}

// Adds addresses of function-local statics, so the list owns nothing and its pointers stay valid.
// Duplicates are not looked for: a second call on the same list would add the four tables again.
void AjouterDeclarationsAbsencesRessources(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationAbsenceRessource(), &DeclarationAnnulationCours(),
        &DeclarationModificationRessource(), &DeclarationMotifAbsenceRessource()})
    AListe.push_back(d);
}

}  // namespace tessaron
