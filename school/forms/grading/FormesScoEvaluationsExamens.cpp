// Stored forms of assessments, exam series, quiz runs, generic families,
// history of averages, council timetables and unavailabilities, digital
// textbooks and per-pupil diploma and report-book information.
#include "school/forms/grading/FormesScoEvaluationsExamens.h"

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/interfaces/grading/ServiceSco_ExamenScolaire.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {

// Converts assessment, exam, council and history records between their stored form and the model,
// and declares the table that goes with each form. DeclarerReferences lists the identifiers to
// translate, either in a table fixed in the code or in one chosen by a kind field. Where only
// certain kinds are allowed, the ApresConversion hooks call LireReferenceParGenre or
// EcrireReferenceParGenre, which refuse other kinds with an error. The Declaration functions join
// table name, model class, form constructor and versions, built once on first call. Exam series
// also get an older form and a manager that finds, completes, creates and protects the predefined
// series.
const char16_t* const KIndividuInexistant = u"Individu inexistant";
const char16_t* const KRessourceInexistante = u"Ressource inexistante";
const char16_t* const KParticipantConseilInexistant = u"Participant conseil inexistant";

// The manager of initial articles walks this table in order. The first two entries share the
// abbreviation "G", so the abbreviation alone cannot tell them apart and the search by text
// compares the label too. A new entry needs an origin of its own, because the first search goes by
// origin, and a larger array size.
const TExamenScolairePredefini KExamensScolairesPredefinis[4] = {
    {OCES_Pre_SerieGenerale, u"G", u"générale", u""},
    {OCES_Pre_SerieGeneraleOptionFacultative, u"G", u"générale option facultative",
     u"Option facultative"},
    {OCES_Pre_SerieProfessionnelle, u"SP", u"professionnelle sans option", u""},
    {OCES_Pre_SerieProfessionnelleOptionAgricole, u"SPA", u"professionnelle, option agricole",
     u"Option agricole"},
};

namespace {

// Repeats one version in the four slots, for tables whose version does not vary from slot to slot:
// {23, 0, 0, 0} comes back as four times {23, 0, 0, 0}.
std::array<TypeVersion, 4> DepuisTousBD3(const TypeVersion& v) {
  return DepuisProduits(v, v, v, v);
}
// Version 20 in the first two slots, a default TypeVersion in the third. FAMILLEGENERIQUE and
// HISTORIQUE share this array, so a change here touches both tables.
const std::array<TypeVersion, 4> KDepuisBD3_20NebrixKiv =
    DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion());
// Here the second slot holds the default TypeVersion and the third holds 20. Shared by
// HORAIRESESSION, INDISPONIBILITECONSEIL and INDISPONIBILITEPARTICIPANTCONSEIL.
const std::array<TypeVersion, 4> KDepuisBD3_20NebrixMalvero =
    DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion(), TypeVersion{20, 0, 0, 0});

// Kind 3 gives 1 << 3 = 8. The kind must lie between 0 and 63, since shifting a 64-bit value by
// any other amount is undefined in C++; GenreAccepteBD tests this before it calls here.
constexpr uint64_t BitBD(int64_t AGenre) {
  return uint64_t{1} << AGenre;
}

// The author is mandatory and its kind must be staff or teacher. The reading and the writing hook
// use this same rule, so both directions accept the same kinds.
const TReferenceParGenreAccepte KAuteurEvaluationBD{InfoType<TypeGenreIndividuAuteur>(),
                                                    BitBD(GIA_Personnel) | BitBD(GIA_Professeur),
                                                    true, KIndividuInexistant};

}  // namespace

// Passes the descriptor of the enum along with the value, because the number alone does not say
// which family of tables is meant: the pupil, teacher and class enums number their kinds
// independently.
TXiClientServeur_* TableDuGenreEleveHistorique(TBaseXi* ABase, TypeGenreEleveHistorique AGenre) {
  return TableDeGenre(ABase, InfoType<TypeGenreEleveHistorique>(), AGenre);
}
TXiClientServeur_* TableDuGenreProfesseurHistorique(TBaseXi* ABase,
                                                    TypeGenreProfesseurHistorique AGenre) {
  return TableDeGenre(ABase, InfoType<TypeGenreProfesseurHistorique>(), AGenre);
}
TXiClientServeur_* TableDuGenreClasseHistorique(TBaseXi* ABase, TypeGenreClasseHistorique AGenre) {
  return TableDeGenre(ABase, InfoType<TypeGenreClasseHistorique>(), AGenre);
}

namespace {

// The range test has to stay first: && stops there, so BitBD is not called with a shift that would
// be undefined. With a mask of 5 (kinds 0 and 2), kind 1 is refused by the mask, and kinds -1 and
// 64 by the range.
bool GenreAccepteBD(const TReferenceParGenreAccepte& r, int64_t AGenre) {
  return AGenre >= 0 && AGenre < 64 && (r.GenresAcceptes & BitBD(AGenre)) != 0;
}

}  // namespace

// Turns a stored identifier into a model number, in the table that the kind designates. Callers
// pass the kind as stored, even when it is out of range, and rely on this function to refuse it.
uint32_t LireReferenceParGenre(TNetXi& f, const TReferenceParGenreAccepte& r, int64_t AGenre,
                               uint32_t AIdent, IPtr<IErreur>& AErreur) {
  // A refused kind is an error whatever Obligatoire says; that flag matters only further down,
  // where it goes to the translation of the identifier.
  if (!GenreAccepteBD(r, AGenre)) {
    f.ErreurConversionLecture(AErreur, r.Inexistant);
    return 0;
  }
  return TraduireIdentEnNumero(TableDeGenre(f.GetBase(), r.TypeGenre, AGenre), AIdent,
                               r.Obligatoire, f.GetTable(), AErreur);
}

// Mirror of LireReferenceParGenre, from model number to stored identifier. It applies the same
// mask, so a kind refused on reading is refused on writing too.
uint32_t EcrireReferenceParGenre(TNetXi& f, const TReferenceParGenreAccepte& r, int64_t AGenre,
                                 uint32_t ANumero, IPtr<IErreur>& AErreur) {
  if (!GenreAccepteBD(r, AGenre)) {
    f.ErreurConversionEcriture(AErreur, r.Inexistant);
    return 0;
  }
  return TraduireNumeroEnIdent(TableDeGenre(f.GetBase(), r.TypeGenre, AGenre), ANumero,
                               r.Obligatoire, f.GetTable(), AErreur);
}

// --- EVALUATION.

namespace {

// The resource is not mandatory, but that concerns the identifier alone: a kind other than group
// or class still ends in the error Ressource inexistante.
const TReferenceParGenreAccepte KRessourceEvaluationBD{
    InfoType<TypeGenreRessource>(),
    BitBD(static_cast<int64_t>(TypeGenreRessource::Groupe)) |
        BitBD(static_cast<int64_t>(TypeGenreRessource::Classe)),
    false, KRessourceInexistante};

}  // namespace

// The strings are field names, first in the stored record and then in the model, so renaming a
// field means changing its string here. Author and resource are absent because their table depends
// on a kind limited by a mask; the two hooks below translate them.
template <class TNet>
void TNetEvaluation_Base<TNet>::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefBD(u"IdentService", u"NumeroService", TXiService::ClasseStatique()));
  r.push_back(RefBD(u"IdentMatiere", u"NumeroMatiere", TXiMatiere::ClasseStatique()));
}

template <class TNet>
void TNetEvaluation_Base<TNet>::ApresConversionDepuisNet(const TNet& s, TypeEvaluation& m,
                                                         IPtr<IErreur>& e, int32_t AMode) {
  // The kind is taken from the stored record s, next to the identifier it qualifies.
  m.NumeroIndividu =
      LireReferenceParGenre(*this, KAuteurEvaluationBD, s.GenreIndividu, s.IdentIndividu, e);
  m.NumeroRessource =
      LireReferenceParGenre(*this, KRessourceEvaluationBD, s.GenreRessource, s.IdentRessource, e);
  // Only mode 0 marks the record as extracted; other modes leave EstExtrait as it was.
  if (AMode == 0) m.EstExtrait = true;
}

// Here the kinds come from the model. Only the two identifiers are filled in by this hook; it does
// not touch the kind bytes of s.
template <class TNet>
void TNetEvaluation_Base<TNet>::ApresConversionVersNet(const TypeEvaluation& m, TNet& s,
                                                       IPtr<IErreur>& e, uint32_t, int32_t) {
  s.IdentIndividu =
      EcrireReferenceParGenre(*this, KAuteurEvaluationBD, m.GenreIndividu, m.NumeroIndividu, e);
  s.IdentRessource = EcrireReferenceParGenre(
      *this, KRessourceEvaluationBD, static_cast<int64_t>(m.GenreRessource), m.NumeroRessource, e);
}

// The template members are defined in this source file, so both records must be instantiated here.
// Another record type used with TNetEvaluation_Base needs its own line, or linking fails.
template class TNetEvaluation_Base<TypeNetEvaluation>;
template class TNetEvaluation_Base<TypeNetEvaluationAvant23_0_0>;

// --- EVALUATIONHISTORIQUE.

namespace {

// The history accepts four author kinds: staff and teachers as for current assessments, plus their
// counterparts of the historical tables.
const TReferenceParGenreAccepte KAuteurEvaluationHistorique{
    InfoType<TypeGenreIndividuAuteur>(),
    BitBD(GIA_Personnel) | BitBD(GIA_Professeur) | BitBD(GIA_ProfesseurHistorique) |
        BitBD(GIA_PersonnelHistorique),
    true, KIndividuInexistant};

}  // namespace

// Subject and level pass true to RefBD, the second subject does not. The author is left to the
// hooks, as it needs the mask of kinds.
void TNetEvaluationHistorique::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefBD(u"IdentMatiere", u"NumeroMatiere", TXiMatiere::ClasseStatique(), true));
  r.push_back(RefBD(u"IdentNiveau", u"NumeroNiveau", TXiNiveau::ClasseStatique(), true));
  r.push_back(RefBD(u"IdentMatiereLVE", u"NumeroMatiereLVE", TXiMatiere::ClasseStatique()));
}

void TNetEvaluationHistorique::ApresConversionDepuisNet(const TypeNetEvaluationHistorique& s,
                                                        TypeEvaluationHistorique& m,
                                                        IPtr<IErreur>& e, int32_t AMode) {
  // A kind outside the four accepted ones leaves NumeroIndividu at 0 and reports the error.
  m.NumeroIndividu = LireReferenceParGenre(*this, KAuteurEvaluationHistorique, s.GenreIndividu,
                                           s.IdentIndividu, e);
  if (AMode == 0) m.EstExtrait = true;
}

void TNetEvaluationHistorique::ApresConversionVersNet(const TypeEvaluationHistorique& m,
                                                      TypeNetEvaluationHistorique& s,
                                                      IPtr<IErreur>& e, uint32_t, int32_t) {
  // Uses the same rule as the reading hook; a change to the accepted kinds in
  // KAuteurEvaluationHistorique therefore applies to both.
  s.IdentIndividu = EcrireReferenceParGenre(*this, KAuteurEvaluationHistorique, m.GenreIndividu,
                                            m.NumeroIndividu, e);
}

// --- EVALUATIONLIVRETSCOLAIRE.

void TNetEvaluationLivretScolaire::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // Pupil and item both pass true to RefBD: the record links one to the other.
  r.push_back(RefBD(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique(), true));
  r.push_back(RefBD(u"IdentItemLivretScolaire", u"NumeroItemLivretScolaire",
                    TXiItemLivretScolaire::ClasseStatique(), true));
}

// --- EXAMENSCOLAIRE.

TypeOrigineCreationExamenScolaire OrigineExamenScolaireDepuisAvant24(uint8_t AOrigine) {
  // Four older origins have a current equivalent and the rest fall to default. For example 11
  // (SCLV2_SANSOPTION) becomes OCES_Pre_SerieGenerale, while 2 (SCLV2_GREC) becomes
  // OCES_Utilisateur, as does a value beyond the enum.
  switch (AOrigine) {
    case OCES_Avant24_Pre_BrevetSCLV2_SANSOPTION:
      return OCES_Pre_SerieGenerale;
    case OCES_Avant24_Pre_BrevetSCLV2_LATIN:
      return OCES_Pre_SerieGeneraleOptionFacultative;
    case OCES_Avant24_Pre_BrevetSP_LV1:
      return OCES_Pre_SerieProfessionnelle;
    case OCES_Avant24_Pre_BrevetSPA:
      return OCES_Pre_SerieProfessionnelleOptionAgricole;
    default:
      return OCES_Utilisateur;
  }
}

// The older numbering differs from the current one, so the byte has to go through the mapping
// instead of being copied.
void TNetExamenScolaireAvant24_0_0::ApresConversionDepuisNet(
    const TypeNetExamenScolaireAvant24_0_0& s, TypeExamenScolaire& m, IPtr<IErreur>& AErreur,
    int32_t) {
  // Valid older origins run from 0 to 20, the count being 21. A stored 25 reports an error that
  // quotes the value, and the mapping below would turn it into OCES_Utilisateur.
  if (s.OrigineCreationAvant24 >= KNombreOriginesExamenScolaireAvant24)
    ErreurConversionLecture(
        AErreur, Format(u"%s : valeur hors limites %d",
                        {UString(u"OrigineCreation"), int32_t{s.OrigineCreationAvant24}}));
  m.OrigineCreation = OrigineExamenScolaireDepuisAvant24(s.OrigineCreationAvant24);
}

namespace {

// Makes sure the predefined series are present in the table and protects them. It can run again on
// the same base: a series already carrying its origin is found and not created a second time.
class TGestionnaireArticlesInitiauxExamenScolaire : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // With ARechercheSeule the table is only searched: nothing is created and no origin is changed,
  // but the protected articles are still rebuilt.
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiExamenScolaire* t = FBaseXiSco->XiExamenScolaire();
    if (!t) return;
    // The list is emptied first so that what remains protected at the end comes from this pass
    // alone.
    t->ViderArticlesProteges();
    for (const TExamenScolairePredefini& p : KExamensScolairesPredefinis) {
      // The origin is the surest key, as it does not depend on texts; a series whose label was
      // edited is still found this way.
      uint32_t n =
          Chercher(t, [&](const TypeExamenScolaire& r) { return r.OrigineCreation == p.Origine; });
      // Must be taken before the second search, which may also set n. Otherwise a series found by
      // its texts would look as if it had its origin, and the origin would not be written.
      const bool LTrouveParOrigine = n != 0;
      if (n == 0)
        n = Chercher(t, [&](const TypeExamenScolaire& r) {
          // Both texts must match: "G" alone would fit the general series with and without option.
          return r.Abreviation == p.Abreviation && r.LibelleLong == p.Libelle;
        });
      // Two cases get here: n nonzero, a series found by its texts that only lacks its origin, and
      // n at 0, a series to create. Creation passes p.Libelle for two labels.
      if (!LTrouveParOrigine && !ARechercheSeule) {
        try {
          // If no service is obtained, the test fails and the step is skipped without an error.
          if (IPtr<IServiceExamenScolaire> s = ServiceRecense<IServiceExamenScolaire>(FBaseXiSco)) {
            if (n != 0)
              s->ModifierOrigineCreation(n, p.Origine);
            else
              s->Creer(p.Origine, p.Abreviation, p.Libelle, p.Libelle, p.LibelleOption, n);
          }
        } catch (...) {
          // A failure is traced and goes no further, so one series that cannot be written does not
          // stop the following ones.
          TracerEchecArticleInitial(t, p.Origine, MessageDe(std::current_exception(), u"?"));
        }
      }
      // Also reached in search-only mode, so a series matched by its texts is protected even
      // though its origin was not written.
      t->ProtegerArticle(n);
    }
  }

 private:
  // Returns the number of the first article that meets the condition, or 0 for none; callers test
  // 0 as "not found". The walk is linear, which suits a short table.
  template <class F>
  static uint32_t Chercher(TXiExamenScolaire* t, F ACondition) {
    TypeExamenScolaire r;
    // Ranks start at 1 and include NbArticles. The rank is only a position; NumeroDeRang gives the
    // number that Lire and the caller need.
    for (int32_t i = 1; i <= t->NbArticles(); ++i) {
      const uint32_t n = t->NumeroDeRang(i);
      // The condition runs only after a successful read, because r is reused from one turn to the
      // next and could otherwise be judged on stale content.
      if (t->Lire(n, r) && ACondition(r)) return n;
    }
    return 0;
  }
};

}  // namespace

// --- EXECUTIONQCM, FAMILLEGENERIQUE.

void TNetExecutionQCM::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // The quiz passes true to RefBD; the assignment and the textbook element do not.
  r.push_back(RefBD(u"IdentQCM", u"NumeroQCM", TXiQCM::ClasseStatique(), true));
  r.push_back(RefBD(u"IdentDevoir", u"NumeroDevoir", TXiDevoir::ClasseStatique()));
  r.push_back(RefBD(u"IdentRelationCDTElement", u"NumeroRelationCDTElement",
                    TXiRelationCahierDeTexteElement::ClasseStatique()));
}

void TNetFamilleGenerique::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefBD(u"IdentProfesseur", u"NumeroProfesseur", TXiProfesseur::ClasseStatique()));
}

// --- HISTORIQUE.

void TNetHistorique::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // The table of the pupil is not named here but found through the kind field and its enum. This
  // is the one entry of the three by kind that sets Obligatoire.
  r.push_back({.ChampIdent = u"IdentEleve",
               .ChampNumero = u"NumeroEleve",
               .Obligatoire = true,
               .ChampGenre = u"GenreEleveHistorique",
               .TypeGenre = InfoType<TypeGenreEleveHistorique>()});
  r.push_back(RefBD(u"IdentMatiere", u"NumeroMatiere", TXiMatiere::ClasseStatique()));
  r.push_back(RefBD(u"IdentMetaMatiere", u"NumeroMetaMatiere", TXiMetaMatiere::ClasseStatique()));
  // No Obligatoire, so the member keeps its default. The kind field must be the one that belongs
  // to this identifier, as three kind fields sit side by side in the record.
  r.push_back({.ChampIdent = u"IdentProfesseur",
               .ChampNumero = u"NumeroProfesseur",
               .ChampGenre = u"GenreProfesseurHistorique",
               .TypeGenre = InfoType<TypeGenreProfesseurHistorique>()});
  r.push_back(
      RefBD(u"IdentEtablissement", u"NumeroEtablissement", TXiEtablissement::ClasseStatique()));
  // The class follows the same scheme, with its own kind field and enum.
  r.push_back({.ChampIdent = u"IdentClasse",
               .ChampNumero = u"NumeroClasse",
               .ChampGenre = u"GenreClasseHistorique",
               .TypeGenre = InfoType<TypeGenreClasseHistorique>()});
  r.push_back(RefBD(u"IdentNiveau", u"NumeroNiveau", TXiNiveau::ClasseStatique()));
}

// --- HORAIRESESSION, IMANUEL, INDISPONIBILITECONSEIL.

void TNetHoraireSession::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefBD(u"IdentSession", u"NumeroSession", TXiSessionConseil::ClasseStatique(), true));
}

void TNetIManuel::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(
      RefBD(u"IdentProfesseur", u"NumeroProfesseur", TXiProfesseur::ClasseStatique(), true));
}

void TNetIndisponibiliteConseil::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefBD(u"IdentConseil", u"NumeroConseil", TXiConseilDeClasse::ClasseStatique(), true));
}

// --- INDISPONIBILITEPARTICIPANTCONSEIL.

namespace {

// Four kinds are accepted. Adding a kind of participant means extending this mask and, if it comes
// after PC_Personnel, the bound in ApresConversionDepuisNet.
const TReferenceParGenreAccepte KParticipantConseilBD{
    InfoType<TypeParticipantConseil>(),
    BitBD(PC_Professeur) | BitBD(PC_Eleve) | BitBD(PC_Responsable) | BitBD(PC_Personnel), true,
    KParticipantConseilInexistant};

}  // namespace

// Only the session is declared here; the participant depends on its kind and is left to the hooks.
void TNetIndisponibiliteParticipantConseil::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefBD(u"IdentSession", u"NumeroSession", TXiSessionConseil::ClasseStatique(), true));
}

void TNetIndisponibiliteParticipantConseil::ApresConversionDepuisNet(
    const TypeNetIndisponibiliteParticipantConseil& s, TypeIndisponibiliteParticipantConseil& m,
    IPtr<IErreur>& AErreur, int32_t) {
  // The cast is made only for values up to PC_Personnel, so a stray byte does not become an enum
  // value with no name. Beyond it, m.GenreParticipant keeps what it had.
  if (s.GenreParticipantStocke <= PC_Personnel)
    m.GenreParticipant = static_cast<TypeParticipantConseil>(s.GenreParticipantStocke);
  // Takes the raw byte, not m.GenreParticipant: a stored 200 is thus refused with an error,
  // instead of being looked up under the kind left in m.
  m.NumeroParticipant = LireReferenceParGenre(
      *this, KParticipantConseilBD, s.GenreParticipantStocke, s.IdentParticipant, AErreur);
}

void TNetIndisponibiliteParticipantConseil::ApresConversionVersNet(
    const TypeIndisponibiliteParticipantConseil& m, TypeNetIndisponibiliteParticipantConseil& s,
    IPtr<IErreur>& AErreur, uint32_t, int32_t) {
  // Both parts of the pair are written here, the kind as a byte and the identifier translated in
  // the table of that kind.
  s.GenreParticipantStocke = static_cast<uint8_t>(m.GenreParticipant);
  s.IdentParticipant = EcrireReferenceParGenre(*this, KParticipantConseilBD, m.GenreParticipant,
                                               m.NumeroParticipant, AErreur);
}

// --- INFOSBREVETELEVE, INFOSLIVRETSCOLAIREELEVE.

void TNetInfosBrevetEleve::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // Pupil and level pass true to RefBD; the three references after them do not.
  r.push_back(RefBD(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique(), true));
  r.push_back(RefBD(u"IdentPalier", u"NumeroPalier", TXiPalier::ClasseStatique(), true));
  r.push_back(RefBD(u"IdentRelationElevePilier", u"NumeroRelationElevePilier",
                    TXiRelationElevePilierDeCompetence::ClasseStatique()));
  r.push_back(RefBD(u"IdentAvisChefDEtablissement", u"NumeroAvisChefDEtablissement",
                    TXiAvisChefDEtablissement::ClasseStatique()));
  r.push_back(RefBD(u"IdentNiveauDAcquisitionSocle", u"NumeroNiveauDAcquisitionSocle",
                    TXiNiveauDAcquisition::ClasseStatique()));
}

void TNetInfosLivretScolaireEleve::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefBD(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique(), true));
  r.push_back(RefBD(u"IdentNiveau", u"NumeroNiveau", TXiNiveau::ClasseStatique(), true));
  // The spelling "Detablissement", with a small e, is that of this record; the diploma record
  // above writes "DEtablissement". The two strings are not interchangeable.
  r.push_back(RefBD(u"IdentAvisChefDetablissement", u"NumeroAvisChefDetablissement",
                    TXiAvisChefDEtablissement::ClasseStatique()));
}

// --- Declarations.

const TDeclarationTableStockee& DeclarationEvaluation() {
  // The static is built on the first call, once even with several threads, and the lambda allows
  // the older forms to be added before it becomes const.
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"EVALUATION", &TXiEvaluation::ClasseStatique(), &ConstruireForme<TNetEvaluation>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0},
                       TypeVersion{12, 0, 0, 0}));
    // Ties the bound 23 to the older form, whose record lacks DateOrigine. If the record changes
    // again, the present layout needs a form of its own in this list.
    r.FormesAnciennes = {{TypeVersion{23}, &ConstruireForme<TNetEvaluationAvant23_0_0>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationEvaluationHistorique() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"EVALUATIONHISTORIQUE", &TXiEvaluationHistorique::ClasseStatique(),
      &ConstruireForme<TNetEvaluationHistorique>, DepuisTousBD3(TypeVersion{20, 0, 0, 0}));
  return d;
}

const TDeclarationTableStockee& DeclarationEvaluationLivretScolaire() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"EVALUATIONLIVRETSCOLAIRE", &TXiEvaluationLivretScolaire::ClasseStatique(),
      &ConstruireForme<TNetEvaluationLivretScolaire>, DepuisTousBD3(TypeVersion{23, 0, 0, 0}));
  return d;
}

const TDeclarationTableStockee& DeclarationExamenScolaire() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"EXAMENSCOLAIRE", &TXiExamenScolaire::ClasseStatique(),
        &ConstruireForme<TNetExamenScolaire>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{16, 0, 0, 0}, TypeVersion()));
    // The older form is needed because the origin byte had another numbering before 24; read as a
    // current one it would name the wrong series.
    r.FormesAnciennes = {{TypeVersion{24}, &ConstruireForme<TNetExamenScolaireAvant24_0_0>}};
    // Stores a function rather than a manager, so one is made on request for the base it is given.
    r.Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxExamenScolaire>(b);
    };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationExecutionQCM() {
  // The result is a single object per table, returned by reference; callers may keep its address
  // until the program ends.
  static const TDeclarationTableStockee d =
      DeclarerTable(u"EXECUTIONQCM", &TXiExecutionQCM::ClasseStatique(),
                    &ConstruireForme<TNetExecutionQCM>, DepuisTousBD3(TypeVersion{24, 0, 0}));
  return d;
}

const TDeclarationTableStockee& DeclarationFamilleGenerique() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"FAMILLEGENERIQUE", &TXiFamilleGenerique::ClasseStatique(),
                    &ConstruireForme<TNetFamilleGenerique>, KDepuisBD3_20NebrixKiv);
  return d;
}

const TDeclarationTableStockee& DeclarationHistorique() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"HISTORIQUE", &TXiHistorique::ClasseStatique(),
                    &ConstruireForme<TNetHistorique>, KDepuisBD3_20NebrixKiv);
  return d;
}

const TDeclarationTableStockee& DeclarationHoraireSession() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"HORAIRESESSION", &TXiHoraireSession::ClasseStatique(),
                    &ConstruireForme<TNetHoraireSession>, KDepuisBD3_20NebrixMalvero);
  return d;
}

const TDeclarationTableStockee& DeclarationIManuel() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"IMANUEL", &TXiIManuel::ClasseStatique(), &ConstruireForme<TNetIManuel>,
                    DepuisTousBD3(TypeVersion{23, 0, 0, 0}));
  return d;
}

const TDeclarationTableStockee& DeclarationIndisponibiliteConseil() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"INDISPONIBILITECONSEIL", &TXiIndisponibiliteConseil::ClasseStatique(),
                    &ConstruireForme<TNetIndisponibiliteConseil>, KDepuisBD3_20NebrixMalvero);
  return d;
}

const TDeclarationTableStockee& DeclarationIndisponibiliteParticipantConseil() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"INDISPONIBILITEPARTICIPANTCONSEIL", &TXiIndisponibiliteParticipantConseil::ClasseStatique(),
      &ConstruireForme<TNetIndisponibiliteParticipantConseil>, KDepuisBD3_20NebrixMalvero);
  return d;
}

const TDeclarationTableStockee& DeclarationInfosBrevetEleve() {
  // The third slot has a version of its own, {9, 0, 1, 0}, so the shared arrays above do not fit.
  static const TDeclarationTableStockee d = DeclarerTable(
      u"INFOSBREVETELEVE", &TXiInfosBrevetEleve::ClasseStatique(),
      &ConstruireForme<TNetInfosBrevetEleve>,
      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion{9, 0, 1, 0}));
  return d;
}

const TDeclarationTableStockee& DeclarationInfosLivretScolaireEleve() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"INFOSLIVRETSCOLAIREELEVE", &TXiInfosLivretScolaireEleve::ClasseStatique(),
      &ConstruireForme<TNetInfosLivretScolaireEleve>, DepuisTousBD3(TypeVersion{23, 0, 0, 0}));
  return d;
}

}  // namespace tessaron
