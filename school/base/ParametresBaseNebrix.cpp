// The school base's parameter blocks, their order and their datum.
#include "school/base/ParametresBaseNebrix.h"

#include "database/NetBase.h"
#include "foundation/noyau/Exceptions.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ParametresBaseNebrixPersistes.h"
#include "school/base/ParametresBaseNebrixVieScolaire.h"

namespace tessaron {

namespace {

// Holds the parameter blocks of a school base as an ordered table, creates them, and reads and
// writes the fields of several of them. InstancierParametresBaseNebrix builds a holder, asks a
// factory for one block per rank of the table, and adds the holder to the net base. A block joins
// a tag to a parameter set taken from the school base. Writing uses the current layout; reading
// follows the same field order, but consults the product and version of the net base to rename old
// tags and to skip, narrow or default fields that older data stores differently.
constexpr int32_t KNombreGenresOption = static_cast<int32_t>(TypeGenreOption::TrouQuinzaine) + 1;

// Seuil is exclusive: a version equal to [Seuil, 0, 0, 0] already uses the new tag.
struct TypeRenommageEtiquette {
  const char16_t* Ancienne;
  const char16_t* Nouvelle;
  uint8_t Seuil;  // [Seuil, 0, 0, 0]
};
constexpr TypeRenommageEtiquette KRenommagesEtiquettes[] = {
    {u"TPS", u"ANNEE", 12}, {u"LIBH", u"LIBL", 20}, {u"CFG", u"PCF", 20}, {u"IDN", u"PID", 20}};

// The accessor is a template argument, so each instantiation is an ordinary function with one
// common signature, and a single table can hold accessors that return different parameter set
// classes. A null base gives a null set.
template <auto AAcces>
TParametresBase* ParametresDeBlocNebrix(TBaseXiSco* ABaseXiSco) {
  return ABaseXiSco ? (ABaseXiSco->*AAcces)() : nullptr;
}

template <class TBloc>
TNetParametresBase* CreerBlocNebrix(TNetBase* ABase, TBaseXiSco* ABaseXiSco,
                                    TParametresBase* AParametres, UString ANom) {
  return CreerNonCompte<TBloc>(ABase, ABaseXiSco, AParametres, std::move(ANom));
}

}  // namespace

// A row of the table: tag, read from version 24 on only, set and block of name Nom.
#define TS_BLOC_NEBRIX(Etiquette, V24, Nom)                                \
  {                                                                        \
    Etiquette, V24, &ParametresDeBlocNebrix<&TBaseXiSco::Parametres##Nom>, \
        &CreerBlocNebrix<TNetParametres##Nom>                              \
  }

// A row's position is its rank, used both to create the block and to look up its version flag, so
// inserting or moving a row shifts everything after it, including the place where the base block
// falls. The last argument names two things at once: Grille stands for the accessor
// ParametresGrille and the class TNetParametresGrille.
const TypeBlocParametresNebrix CBlocsParametresNebrix[CNombreBlocsParametresNebrix] = {
    TS_BLOC_NEBRIX(u"PROP", false, Propriete),
    TS_BLOC_NEBRIX(u"GRL", false, Grille),
    TS_BLOC_NEBRIX(u"ANNEE", false, Annee),
    TS_BLOC_NEBRIX(u"LIBL", false, Libelle),
    TS_BLOC_NEBRIX(u"PCF", false, Configuration),
    TS_BLOC_NEBRIX(u"MON", false, Monoposte),
    TS_BLOC_NEBRIX(u"PTA", false, TachesAuto),
    TS_BLOC_NEBRIX(u"PRMARCHV", true, Archivage),
    TS_BLOC_NEBRIX(u"PRMARCHVMONO", true, ArchivageMonoposte),
    TS_BLOC_NEBRIX(u"PRMSAUV", true, Sauvegarde),
    TS_BLOC_NEBRIX(u"PRMSAUVMONO", true, SauvegardeMonoposte),
    TS_BLOC_NEBRIX(u"PID", false, Identite),
    TS_BLOC_NEBRIX(u"CTCT", false, Contact),
    TS_BLOC_NEBRIX(u"IMP", false, Impression),
    TS_BLOC_NEBRIX(u"SIT", false, Site),
    TS_BLOC_NEBRIX(u"CALC", false, Calculateur),
    TS_BLOC_NEBRIX(u"PGEP", false, GEP),
    TS_BLOC_NEBRIX(u"PRV", false, Previsionnel),
    TS_BLOC_NEBRIX(u"RESS", false, Ressources),
    TS_BLOC_NEBRIX(u"STAT", false, Statistiques),
    TS_BLOC_NEBRIX(u"ABS", false, AbsenceEleve),
    TS_BLOC_NEBRIX(u"NOT", false, Notation),
    TS_BLOC_NEBRIX(u"BRE", false, Brevet),
    TS_BLOC_NEBRIX(u"EXP", false, ExportNotanet),
    TS_BLOC_NEBRIX(u"DEP", true, DEP),
    TS_BLOC_NEBRIX(u"RENCONTRE", true, Rencontres),
};
#undef TS_BLOC_NEBRIX

UString EtiquetteParametresRenommee(const UString& AEtiquette, TypeProduitCorvalis AProduit,
                                    const TypeVersion& AVersion) {
  if (AProduit != PCV_MALVERO) return AEtiquette;
  UString LEtiquette = AEtiquette;
  for (const auto& r : KRenommagesEtiquettes)
    if (LEtiquette == r.Ancienne && AVersion < TypeVersion{r.Seuil, 0, 0, 0})
      LEtiquette = r.Nouvelle;
  return LEtiquette;
}

// ---------------------------------------------------------------------------

TNetParametresBaseNebrix::TNetParametresBaseNebrix(TNetBase* ABase, TBaseXiSco* ABaseXiSco,
                                                   TParametresBase* AParametres, UString ANom)
    : TNetParametresBase(ABase, AParametres, std::move(ANom)), FBaseXiSco(ABaseXiSco) {}

// The stored tag is translated before the comparison, so a block only has to know its current
// name.
void TNetParametresBaseNebrix::LireNom(IFormatter* AFormatter) {
  UString LNom;
  AFormatter->LireString(LNom);
  ComparerNom(EtiquetteParametresRenommee(LNom, ProduitLu(), VersionLue()));
}

TypeVersion TNetParametresBaseNebrix::VersionLue() const {
  return GetNetBase() ? GetNetBase()->GetVersion() : TypeVersion();
}

TypeProduitCorvalis TNetParametresBaseNebrix::ProduitLu() const {
  return GetNetBase() ? GetNetBase()->GetProduit() : PCV_NONASSIGNE;
}

bool TNetParametresBaseNebrix::LuAvant(const TypeVersion& ASeuil) const {
  const TypeVersion LVersion = VersionLue();
  return !LVersion.EstVide() && LVersion < ASeuil;
}

void TNetParametresBaseNebrix::ThrowSansJeu() const {
  throw EInvalidOperation(u"Bloc de paramètres sans jeu : " + GetNom());
}

// ---------------------------------------------------------------------------
// The layouts of the blocks.

void TNetParametresLibelle::EcrireChamps(IFormatter* f) {
  const auto& p = Jeu<TParametresLibelle>();
  f->EcrireString(p.GetLibelleSemaineA());
  f->EcrireString(p.GetLibelleSemaineB());
}

void TNetParametresLibelle::LireChamps(IFormatter* f) {
  auto& p = Jeu<TParametresLibelle>();
  UString LTexte;
  f->LireString(LTexte);
  p.SetLibelleSemaineA(LTexte);
  f->LireString(LTexte);
  p.SetLibelleSemaineB(LTexte);
  // The helper continues on the same formatter, so it must come after the two week labels. It
  // receives the base, not this parameter set.
  if (LuAvant(TypeVersion{24})) LireLibellesHorairesAvant24(GetBaseXiSco(), f, GetNom());
}

void TNetParametresContact::EcrireChamps(IFormatter* f) {
  f->EcrireString(Jeu<TParametresContact>().GetIndicatifTelephonique());
}

void TNetParametresContact::LireChamps(IFormatter* f) {
  auto& p = Jeu<TParametresContact>();
  UString LIndicatif;
  f->LireString(LIndicatif);
  p.SetIndicatifTelephonique(LIndicatif);
}

// The fields carry no tag or length, so LireChamps must follow this order exactly. Activation and
// position alternate for each pause, whereas the two series of limits are written one whole series
// after the other.
void TNetParametresSite::EcrireChamps(IFormatter* f) {
  const auto& p = Jeu<TParametresSite>();
  f->EcrireLongInt(static_cast<int32_t>(p.GetGenreActivation()));
  for (int32_t i = 0; i < CNombrePausesSite; ++i) {
    const auto LPause = static_cast<TypeGenrePauseSite>(i);
    f->EcrireBooleen(p.GetActivationPause(LPause));
    f->EcrireLongInt(p.GetPositionPause(LPause));
  }
  for (int32_t i = 0; i < CNombreRessourcesSite; ++i)
    f->EcrireLongInt(p.GetMaxChangements(static_cast<TypeGenreRessourceSite>(i)));
  for (int32_t i = 0; i < CNombreRessourcesSite; ++i)
    f->EcrireLongInt(p.GetMaxChangementsHebdo(static_cast<TypeGenreRessourceSite>(i)));
}

void TNetParametresSite::LireChamps(IFormatter* f) {
  auto& p = Jeu<TParametresSite>();
  int32_t LEntier = 0;
  bool LBooleen = false;
  f->LireLongInt(LEntier);
  // Only the low byte of the stored number is kept: 257 would read as 1.
  p.SetGenreActivation(static_cast<TypeGenreActivation>(static_cast<uint8_t>(LEntier)));
  for (int32_t i = 0; i < CNombrePausesSite; ++i) {
    const auto LPause = static_cast<TypeGenrePauseSite>(i);
    f->LireBooleen(LBooleen);
    p.SetActivationPause(LPause, LBooleen);
    f->LireLongInt(LEntier);
    p.SetPositionPause(LPause, LEntier);
  }
  for (int32_t i = 0; i < CNombreRessourcesSite; ++i) {
    f->LireLongInt(LEntier);
    p.SetMaxChangements(static_cast<TypeGenreRessourceSite>(i), LEntier);
  }
  const bool LSansHebdo = LuAvant(TypeVersion{24});
  for (int32_t i = 0; i < CNombreRessourcesSite; ++i) {
    // Data before version 24 has no weekly limits, so nothing is read and each one becomes -1.
    // Without this reset, the last limit read by the previous loop would be stored instead.
    LEntier = -1;
    if (!LSansHebdo) f->LireLongInt(LEntier);
    p.SetMaxChangementsHebdo(static_cast<TypeGenreRessourceSite>(i), LEntier);
  }
}

void TNetParametresCalculateur::EcrireChamps(IFormatter* f) {
  const auto& p = Jeu<TParametresCalculateur>();
  // The count comes from TrouQuinzaine, taken as the last option kind. A kind inserted before it
  // adds a number here and shifts all later fields, so older data would need a version test in
  // LireChamps.
  for (int32_t i = 0; i < KNombreGenresOption; ++i)
    f->EcrireLongInt(p.GetOptionsCalcul(static_cast<TypeGenreOption>(i)));
  // Criteria are numbered from 1, unlike the zero-based loops around them, and each one takes
  // three numbers: start, end, step.
  for (int32_t i = 1; i <= KNombreCriteresMultiCalcul; ++i) {
    f->EcrireLongInt(p.GetBornesMultiCalculDebut(i));
    f->EcrireLongInt(p.GetBornesMultiCalculFin(i));
    f->EcrireLongInt(p.GetBornesMultiCalculPas(i));
  }
  f->EcrireBooleen(p.GetRegrouperAutourDemiPension());
  f->EcrireCardinal(
      TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(p.GetOptionsCalculQuinzaines()));
  f->EcrireLongInt(p.GetInfosPoidsLimiteMatin());
  f->EcrireLongInt(p.GetInfosPoidsLimiteJournee());
  f->EcrireLongInt(p.GetInfosPoidsLimiteApMidi());
  f->EcrireCardinal(TMethodesJoursSemaine::EnsembleEnCardinal(p.GetJourneesAIgnorer()));
  f->EcrireBooleen(p.GetRepartitionServicesDP());
  f->EcrireCardinal(
      TMethodesRegroupementRencontre::EnsembleEnCardinal(p.GetRegroupementRencontres()));
  f->EcrireCardinal(p.GetMaxContraintesParRessource());
  for (int32_t i = 0; i < KNombreAssouplissements; ++i) {
    const auto g = static_cast<TypeGenreAssouplissement>(i);
    f->EcrireBooleen(p.GetAssouplissementActif(g));
    f->EcrireLongInt(p.GetAssouplissementNbViolations(g));
    f->EcrireLongInt(p.GetAssouplissementSeuil1(g));
    f->EcrireLongInt(p.GetAssouplissementSeuil2(g));
  }
  // This set alone is written as a 64-bit integer; the other sets of the block use 32 bits. The
  // reader must keep the same width or every following field is misread.
  f->EcrireInt64(
      TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(p.GetIndispANePasAppliquer()));
  f->EcrireBooleen(p.GetViolationsActives());
  f->EcrireBooleen(p.GetEtalerCoursSurSemaineOptim());
  f->EcrireBooleen(p.GetAutoriserDepassementSeuils());
  // Six bytes in all: choices 1 to 3 for ttoProfs, then 1 to 3 for ttoClasses.
  for (auto t : {ttoProfs, ttoClasses})
    for (int32_t o = 1; o <= 3; ++o) f->EcrireByte(static_cast<uint8_t>(p.GetChoixOptim(t, o)));
  f->EcrireBooleen(p.GetIncompatibiliteMatiere2jours());
}

void TNetParametresCalculateur::LireChamps(IFormatter* f) {
  auto& p = Jeu<TParametresCalculateur>();
  const bool LAvant24 = LuAvant(TypeVersion{24});
  int32_t e = 0;
  uint32_t c = 0;
  bool b = false;
  uint8_t o = 0;
  // These helpers return the value just read, so it can be passed straight to a setter. Keep to
  // one read per call: C++ does not fix the order in which arguments are evaluated, and two reads
  // in one call could be swapped.
  const auto LireEntier = [&] {
    f->LireLongInt(e);
    return e;
  };
  const auto LireCardinal = [&] {
    f->LireCardinal(c);
    return c;
  };
  const auto LireBooleen = [&] {
    f->LireBooleen(b);
    return b;
  };
  // A relaxation number: 32 bits, or one byte before [24].
  const auto LireNombre = [&]() -> int32_t {
    if (!LAvant24) return LireEntier();
    // The byte is unsigned, so FF in hexadecimal gives 255, not -1.
    f->LireByte(o);
    return o;
  };
  for (int32_t i = 0; i < KNombreGenresOption; ++i)
    p.SetOptionsCalcul(static_cast<TypeGenreOption>(i), LireEntier());
  for (int32_t i = 1; i <= KNombreCriteresMultiCalcul; ++i) {
    p.SetBornesMultiCalculDebut(i, LireEntier());
    p.SetBornesMultiCalculFin(i, LireEntier());
    p.SetBornesMultiCalculPas(i, LireEntier());
  }
  p.SetRegrouperAutourDemiPension(LireBooleen());
  p.SetOptionsCalculQuinzaines(
      TMethodesOptionsCalculQuinzaines::CardinalEnEnsemble(LireCardinal()));
  // Data before version 24 has one more number at this place. It is read and dropped; otherwise it
  // would be taken as the morning limit and each later field would be read too early.
  if (LAvant24) LireEntier();
  p.SetInfosPoidsLimiteMatin(LireEntier());
  p.SetInfosPoidsLimiteJournee(LireEntier());
  p.SetInfosPoidsLimiteApMidi(LireEntier());
  p.SetJourneesAIgnorer(TMethodesJoursSemaine::CardinalEnEnsemble(LireCardinal()));
  p.SetRepartitionServicesDP(LireBooleen());
  p.SetRegroupementRencontres(TMethodesRegroupementRencontre::CardinalEnEnsemble(LireCardinal()));
  p.SetMaxContraintesParRessource(LireCardinal());
  for (int32_t i = 0; i < KNombreAssouplissements; ++i) {
    const auto g = static_cast<TypeGenreAssouplissement>(i);
    // From version 24 on, a relaxation is a flag and three 32-bit numbers; before, a flag and
    // three single bytes. Choosing the wrong width here would misplace everything down to the end
    // of the block.
    p.SetAssouplissementActif(g, LireBooleen());
    p.SetAssouplissementNbViolations(g, LireNombre());
    p.SetAssouplissementSeuil1(g, LireNombre());
    p.SetAssouplissementSeuil2(g, LireNombre());
  }
  int64_t LMasque = 0;
  f->LireInt64(LMasque);
  p.SetIndispANePasAppliquer(TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(LMasque));
  p.SetViolationsActives(LireBooleen());
  p.SetEtalerCoursSurSemaineOptim(LireBooleen());
  p.SetAutoriserDepassementSeuils(LireBooleen());
  for (auto t : {ttoProfs, ttoClasses})
    for (int32_t r = 1; r <= 3; ++r) {
      f->LireByte(o);
      p.SetChoixOptim(t, r, static_cast<TypeChoixOptim>(o));
    }
  // Older data ends after the six choices, so this flag is not read from it and the parameter set
  // keeps the value it had.
  if (!LAvant24) p.SetIncompatibiliteMatiere2jours(LireBooleen());
}

void TNetParametresStatistiques::EcrireChamps(IFormatter* f) {
  const auto& p = Jeu<TParametresStatistiques>();
  f->EcrireBooleen(p.GetCompterTrousAutourDPProf());
  f->EcrireBooleen(p.GetCompterTrousAutourDPClasse());
}

void TNetParametresStatistiques::LireChamps(IFormatter* f) {
  auto& p = Jeu<TParametresStatistiques>();
  bool LBooleen = false;
  f->LireBooleen(LBooleen);
  p.SetCompterTrousAutourDPProf(LBooleen);
  f->LireBooleen(LBooleen);
  p.SetCompterTrousAutourDPClasse(LBooleen);
}

// ---------------------------------------------------------------------------

TNetParametresBase* CreerBlocParametresNebrix(int32_t ARang, TNetBase* ABase,
                                              TBaseXiSco* ABaseXiSco) {
  // A rank outside the table gives null, which CreerBlocs records as a rank without a block.
  if (ARang < 0 || ARang >= CNombreBlocsParametresNebrix) return nullptr;
  const TypeBlocParametresNebrix& b = CBlocsParametresNebrix[ARang];
  // The set is fetched at creation and the tag becomes the block's name. With a null ABaseXiSco
  // the block is still created, but with a null set.
  return b.Creer(ABase, ABaseXiSco, b.Parametres(ABaseXiSco), b.Etiquette);
}

TNetDonneeParametresBaseSco::TNetDonneeParametresBaseSco(TObjetInterfacable* AOwner,
                                                         TypeProduitCorvalis AProduit)
    : TNetDonneeParametresBase(AOwner, VersionStockage(AProduit)) {}

TypeVersion TNetDonneeParametresBaseSco::VersionStockage(TypeProduitCorvalis AProduit) {
  if (AProduit == PCV_KIV) return {16, 0, 0, 0};
  if (AProduit == PCV_MALVERO) return {11, 0, 0, 0};
  // Other products get an empty version.
  return {};
}

void TNetDonneeParametresBaseSco::CreerBlocs(TNetBase* ABase, TBaseXiSco* ABaseXiSco,
                                             const TFabriqueBlocParametresNebrix& AFabrique) {
  // A null is recorded as well, so that index i in FOrdre stays row i of the table, which
  // BlocsDansOrdre relies on. For the same reason this must run only once per holder: a second run
  // would make FOrdre longer than the table.
  for (int32_t i = 0; i < CNombreBlocsParametresNebrix; ++i) {
    TNetParametresBase* LBloc = AFabrique(i, ABase, ABaseXiSco);
    Ajouter(LBloc);
    FOrdre.push_back(LBloc);  // null: no block of that rank
  }
}

// The base block is kept apart from FOrdre, since it has no row in the table; BlocsDansOrdre works
// out its place. A null argument leaves any earlier base block as it was.
void TNetDonneeParametresBaseSco::SetBlocBase(TNetParametresBase* ABloc) {
  if (!ABloc) return;
  Ajouter(ABloc);
  FBlocBase = ABloc;
}

std::vector<TNetDonneeParametresBaseSco::TypeBlocDansOrdre>
TNetDonneeParametresBaseSco::BlocsDansOrdre() const {
  std::vector<TypeBlocDansOrdre> LBlocs;
  for (size_t i = 0; i < FOrdre.size(); ++i) {
    if (FOrdre[i]) LBlocs.push_back({FOrdre[i], CBlocsParametresNebrix[i].DepuisVersion24});
    // This test does not depend on the one above, so the base block is still placed when the block
    // of rank CRangAvantBlocBase is null. It is marked as not tied to version 24. Before
    // CreerBlocs has run, the loop has no turns and the result is empty, even with a base block
    // set.
    if (static_cast<int32_t>(i) == CRangAvantBlocBase && FBlocBase)
      LBlocs.push_back({FBlocBase, false});
  }
  return LBlocs;
}

TNetDonneeParametresBaseSco* InstancierParametresBaseNebrix(
    TNetBase* ABase, TBaseXiSco* ABaseXiSco, const TFabriqueBlocParametresNebrix& AFabrique) {
  // ABase must not be null: its product is read at once to choose the storage version.
  auto* LDonnee = CreerNonCompte<TNetDonneeParametresBaseSco>(ABase, ABase->GetProduit());
  try {
    LDonnee->CreerBlocs(ABase, ABaseXiSco, AFabrique);
  } catch (...) {
    // The factory may throw after some blocks exist. The holder has not yet been passed to
    // AjouterNetDonnee, so it is destroyed here before the exception goes on to the caller. Adding
    // it only after this step means ABase receives it with all its ranks filled in.
    LDonnee->Detruire();
    throw;
  }
  ABase->AjouterNetDonnee(LDonnee);
  return LDonnee;
}

}  // namespace tessaron
