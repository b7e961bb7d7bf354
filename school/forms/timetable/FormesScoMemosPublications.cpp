// The stored forms of course labels, course memos, week periods, rights
// precisions, optimisation preferences, room group priorities and
// publications (FormesScoMemosPublications.h).
#include "school/forms/timetable/FormesScoMemosPublications.h"

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "database/BaseXiUTI.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/structure/FormesScoMatieresProfesseursOutils.h"
#include "school/interfaces/timetable/ServiceSco_LibelleCours.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/timetable/TableSco_LibelleCours.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"
#include "school/model/timetable/TableSco_PrefsOptim.h"
#include "school/model/timetable/TableSco_PreselectionSemaine.h"
#include "school/model/timetable/TableSco_PrioriteRessourceGroupeDeSalles.h"
#include "school/model/timetable/TableSco_Publication.h"
#include "school/queries/core/RequetesDomaines.h"

namespace tessaron {

namespace {

// Stands first in the version lists of the course memos and week periods, where the other tables
// declared below put KVersionMP20.
const TypeVersion KVersionMP22{22, 0, 0, 0};

}  // namespace

// Callers must test the result before use: the label creator below returns 0 when it gets no
// service.
IPtr<IServiceLibelleCours> GetServiceLibelleCours(const TBaseXi* ABase) {
  return ServiceRecense<IServiceLibelleCours>(ABase);
}

// --- Forms.

void TNetMemoCours::ApresConversionDepuisNet(const TypeNetMemoCours& s, TypeMemoCours& m,
                                             IPtr<IErreur>& e, int32_t) {
  // The stored record names the course by its Ident, the record in memory by its number, so the
  // two fields need a translation and not a copy. Without a school base a null table is passed,
  // which avoids calling XiCours on a null pointer.
  m.NumeroCours = TraduireIdentEnNumero(BaseXiSco() ? BaseXiSco()->XiCours() : nullptr,
                                        s.IdentCours, false, GetTable(), e);
}

// Mirror of the reading above, with the flag turned to true: a memo may be read without its
// course, but writing one asks for it.
void TNetMemoCours::ApresConversionVersNet(const TypeMemoCours& m, TypeNetMemoCours& s,
                                           IPtr<IErreur>& e, uint32_t, int32_t) {
  s.IdentCours = TraduireNumeroEnIdent(BaseXiSco() ? BaseXiSco()->XiCours() : nullptr,
                                       m.NumeroCours, true, GetTable(), e);
}

// --- Creators.

void TGestionnaireArticlesInitiauxLibelleCours::CreerArticlesInitiaux(bool ARechercheSeule) {
  TXiLibelleCours* t = FBaseXiSco->XiLibelleCours();
  // Without the label table there is nothing to search or to fill, so no label is handled.
  if (!t) return;
  struct TLibelle {
    TypeOrigineCreationLibelleCours Origine;
    const TChaineRessource& Texte;
  };
  // Each row ties an origin, the key of the search, to the resource holding its label. The lambdas
  // below keep references to these rows, so the array must outlive the whole loop.
  const TLibelle KLibelles[] = {{OCLC_Pre_General, RS_LibelleCoursGeneral},
                                {OCLC_Pre_TD, RS_LibelleCoursTD},
                                {OCLC_Pre_TP, RS_LibelleCoursTP}};
  for (const TLibelle& l : KLibelles) {
    // A fresh description is built for each label. Its lambdas refer to l, and Creer also to a
    // itself, so they are valid only within this turn of the loop and must not be kept or run
    // later.
    TArticleInitial<TypeLibelleCours> a;
    a.Cle = l.Origine;
    a.Origine = [](const TypeLibelleCours& r) -> int64_t { return r.OrigineCreation; };
    a.Libelle = [](const TypeLibelleCours& r) -> const UString& { return r.Libelle; };
    a.LibelleAttendu = Charger(l.Texte);
    // Claiming an existing record stamps it with the predefined origin and saves it, so a later
    // search finds it by origin even if its label has changed since.
    a.Reprendre = [t, &l](uint32_t n, TypeLibelleCours& r) {
      r.OrigineCreation = l.Origine;
      t->Modifier(n, r);
    };
    // Creation takes two steps because the service receives only the label: it creates the record
    // and gives its number, then the record is read back into r, given its origin and saved. A
    // result of 0 means that nothing was created.
    a.Creer = [this, t, &l, &a](TypeLibelleCours& r) -> uint32_t {
      IPtr<IServiceLibelleCours> LService = GetServiceLibelleCours(FBaseXiSco);
      if (!LService) return 0;
      // Starts at 0 so that a creation which gives no number is seen as such by the test below.
      uint32_t n = 0;
      LService->Creer(a.LibelleAttendu, n);
      if (n != 0 && t->Lire(n, r)) {
        r.OrigineCreation = l.Origine;
        t->Modifier(n, r);
      }
      return n;
    };
    // Runs the lambdas before a and l go out of scope; ARechercheSeule is handed on unchanged, so
    // the choice between searching and creating is made there.
    TrouverOuCreerArticleInitial(t, a, ARechercheSeule);
  }
}

TS_RESOURCESTRING(RS_MP_GenrePourHorsBornes,
                  u"Valeur hors bornes TypeGenrePrecisionDroitPour (%d)");
TS_RESOURCESTRING(RS_MP_GenreRessourcePrefsOptim,
                  u"Préférences optimisation: genre ressource pas geree");

namespace {

// The kind is taken as a plain integer so that a stored byte can be passed as it was read, without
// first being cast to the enumeration.
TXiClientServeur_* TableRessourceMP(TBaseXi* ABase, int64_t AGenre) {
  return TableDeGenre(ABase, InfoType<TypeGenreRessource>(), AGenre);
}

// The target of a rights precision of kind AGenre (course or room).
TXiClientServeur_* TableSurMP(TBaseXiSco* ABase, TypeGenrePrecisionDroitSur AGenre) {
  if (!ABase) return nullptr;
  // Every kind other than GPDS_Cours gives the room table, so callers check that the kind is at
  // most GPDS_Salle beforehand. The casts give both branches the same pointer type, which the
  // conditional operator needs.
  return AGenre == GPDS_Cours ? static_cast<TXiClientServeur_*>(ABase->XiCours())
                              : static_cast<TXiClientServeur_*>(ABase->XiSalle());
}

}  // namespace

// --- Rights precisions.

TXiClientServeur_* TNetPrecisionDroit::TablePour(int64_t AGenre) const {
  // Serves both directions: reading passes the raw stored byte, writing the enumeration value. A
  // null result covers both a missing base and an unknown kind, and callers then leave the holder
  // unset.
  TBaseXiSco* b = BaseXiSco();
  if (!b) return nullptr;
  switch (AGenre) {
    case GPDP_GroupeUtilisateur:
      return b->XiCopieGroupeUtilisateur();
    case GPDP_Utilisateur:
      return b->XiCopieUtilisateur();
    case GPDP_ProfilProfesseur:
      return b->XiAutorisationProfesseur();
    case GPDP_Professeur:
      return b->XiProfesseur();
    default:
      return nullptr;
  }
}

void TNetPrecisionDroit::ApresConversionDepuisNet(const TypeNetPrecisionDroit& s,
                                                  TypePrecisionDroit& m, IPtr<IErreur>& e,
                                                  int32_t) {
  // Cleared first, so that a null table, a zero Ident or a failure leaves the precision without a
  // holder.
  m.Pour.NumeroPour = 0;
  const uint8_t LGenrePour = s.NetPour.Genre;
  try {
    // The exception carries no text because it only serves to reach the handler below, which
    // builds the message from the byte. The check comes before the cast, so m.Pour.Genre never
    // receives a value above GPDP_Professeur here.
    if (LGenrePour > GPDP_Professeur) throw Exception(u"");
    m.Pour.Genre = static_cast<TypeGenrePrecisionDroitPour>(LGenrePour);
    // A direct look-up: an unknown holder is none, without error.
    TXiClientServeur_* t = TablePour(LGenrePour);
    if (t && s.NetPour.IdentPour != 0)
      m.Pour.NumeroPour = t->GetNumeroParIdent(s.NetPour.IdentPour);
  } catch (const Exception&) {
    m.Pour.NumeroPour = 0;
    // An Exception raised by the look-up itself also ends here and gives the same message. The
    // byte is widened to int to match the %d: a rejected byte of 200 would end the message with
    // (200).
    ErreurConversionLecture(e, Format(RS_MP_GenrePourHorsBornes, {static_cast<int>(LGenrePour)}));
  }
  // A target kind above GPDS_Salle leaves the number at 0 and reports nothing, unlike a holder
  // kind out of range. Within range the target is a required reference, translated with error
  // reporting.
  m.Sur.NumeroSur = 0;
  if (s.NetSur.Genre <= GPDS_Salle) {
    m.Sur.Genre = static_cast<TypeGenrePrecisionDroitSur>(s.NetSur.Genre);
    m.Sur.NumeroSur = TraduireIdentEnNumero(TableSurMP(BaseXiSco(), m.Sur.Genre), s.NetSur.IdentSur,
                                            true, GetTable(), e);
  }
}

void TNetPrecisionDroit::ApresConversionVersNet(const TypePrecisionDroit& m,
                                                TypeNetPrecisionDroit& s, IPtr<IErreur>& e,
                                                uint32_t, int32_t) {
  // The kind is written before it is checked, so the stored byte is set even when an error is
  // reported.
  s.NetPour.Genre = static_cast<uint8_t>(m.Pour.Genre);
  if (m.Pour.Genre > GPDP_Professeur) {
    ErreurConversionEcriture(e,
                             Format(RS_MP_GenrePourHorsBornes, {static_cast<int>(m.Pour.Genre)}));
  } else if (TXiClientServeur_* t = TablePour(m.Pour.Genre);
             t && m.Pour.NumeroPour != 0 && t->ArticleExiste(m.Pour.NumeroPour)) {
    // Reached only for a non-zero number whose record still exists. Otherwise IdentPour keeps the
    // value it had, which is 0 in a newly built record, and no error is raised.
    s.NetPour.IdentPour = t->GetIdent(m.Pour.NumeroPour);
  }
  s.NetSur.Genre = static_cast<uint8_t>(m.Sur.Genre);
  if (m.Sur.Genre <= GPDS_Salle) {
    s.NetSur.IdentSur = TraduireNumeroEnIdent(TableSurMP(BaseXiSco(), m.Sur.Genre), m.Sur.NumeroSur,
                                              true, GetTable(), e);
  }
}

// --- Optimisation preferences and room group priorities.

void TNetPrefsOptim::ApresConversionDepuisNet(const TypeNetPrefsOptim& s, TypePrefsOptim& m,
                                              IPtr<IErreur>& e, int32_t) {
  const uint8_t g = s.GenreRessource;
  // Only teachers and classes are expected, but another kind does not stop the conversion: the
  // error is reported and the resource is still looked up in the table of that kind.
  if (g != static_cast<uint8_t>(TypeGenreRessource::Professeur) &&
      g != static_cast<uint8_t>(TypeGenreRessource::Classe))
    ErreurConversionLecture(e, Charger(RS_MP_GenreRessourcePrefsOptim));
  m.NumeroRessource =
      TraduireIdentEnNumero(TableRessourceMP(GetBase(), g), s.IdentRessource, true, GetTable(), e);
}

void TNetPrefsOptim::ApresConversionVersNet(const TypePrefsOptim& m, TypeNetPrefsOptim& s,
                                            IPtr<IErreur>& e, uint32_t, int32_t) {
  // Same rule as on reading: the error is reported, then the Ident is still written.
  if (m.GenreRessource != TypeGenreRessource::Professeur &&
      m.GenreRessource != TypeGenreRessource::Classe)
    ErreurConversionEcriture(e, Charger(RS_MP_GenreRessourcePrefsOptim));
  s.IdentRessource =
      TraduireNumeroEnIdent(TableRessourceMP(GetBase(), static_cast<int64_t>(m.GenreRessource)),
                            m.NumeroRessource, true, GetTable(), e);
}

void TNetPrioriteRessourceGroupeDeSalles::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // The room group always lies in the room table, so it can be declared once by field names; these
  // strings must follow any renaming of the members. The resource cannot be declared this way,
  // since its table depends on GenreRessource, and is translated by the two methods below.
  r.push_back({.ChampIdent = u"IdentGroupeDeSalles",
               .ChampNumero = u"NumeroGroupeDeSalles",
               .Cible = &TXiSalle::ClasseStatique(),
               .Obligatoire = true});
}

void TNetPrioriteRessourceGroupeDeSalles::ApresConversionDepuisNet(
    const TypeNetPrioriteRessourceGroupeDeSalles& s, TypePrioriteRessourceGroupeDeSalles& m,
    IPtr<IErreur>& e, int32_t) {
  m.NumeroRessource = 0;
  // The kind is checked before a table is chosen. Beyond Salle the method stops with a single
  // error and the number stays 0, without attempting a translation.
  if (s.GenreRessource > static_cast<uint8_t>(TypeGenreRessource::Salle)) {
    ErreurConversionLecture(e, Charger(RS_RessourceInexistante));
    return;
  }
  m.NumeroRessource = TraduireIdentEnNumero(TableRessourceMP(GetBase(), s.GenreRessource),
                                            s.IdentRessource, true, GetTable(), e);
}

void TNetPrioriteRessourceGroupeDeSalles::ApresConversionVersNet(
    const TypePrioriteRessourceGroupeDeSalles& m, TypeNetPrioriteRessourceGroupeDeSalles& s,
    IPtr<IErreur>& e, uint32_t, int32_t) {
  if (m.GenreRessource > TypeGenreRessource::Salle) {
    ErreurConversionEcriture(e, Charger(RS_RessourceInexistante));
    // IdentRessource is left as it was, 0 in a newly built record.
    return;
  }
  s.IdentRessource =
      TraduireNumeroEnIdent(TableRessourceMP(GetBase(), static_cast<int64_t>(m.GenreRessource)),
                            m.NumeroRessource, true, GetTable(), e);
}

// --- Publications.

void TNetPublication::ApresConversionDepuisNet(const TypeNetPublication& s, TypePublication& m,
                                               IPtr<IErreur>& e, int32_t) {
  TBaseXiSco* b = BaseXiSco();
  if (!b) return;
  // The calendar is translated before the resource because the check below may leave the method;
  // in the other order a bad resource kind would also lose the calendar. It is optional, the
  // resource is required.
  m.NumeroCalendrier =
      TraduireIdentEnNumero(b->XiCalendrier(), s.IdentCalendrier, false, GetTable(), e);
  m.NumeroRessource = 0;
  if (s.GenreRessourceEx > PartitionEx) {
    ErreurConversionLecture(e, Charger(RS_RessourceInexistante));
    return;
  }
  m.NumeroRessource = TraduireIdentEnNumero(
      b->GetTableDeGenreRessourceEx(static_cast<TypeGenreRessourceEx>(s.GenreRessourceEx)),
      s.IdentRessource, true, GetTable(), e);
}

void TNetPublication::ApresConversionVersNet(const TypePublication& m, TypeNetPublication& s,
                                             IPtr<IErreur>& e, uint32_t, int32_t) {
  TBaseXiSco* b = BaseXiSco();
  if (!b) return;
  // No early return here: the calendar comes last and must be written even when the resource kind
  // is refused.
  if (m.GenreRessourceEx > PartitionEx)
    ErreurConversionEcriture(e, Charger(RS_RessourceInexistante));
  else
    s.IdentRessource = TraduireNumeroEnIdent(b->GetTableDeGenreRessourceEx(m.GenreRessourceEx),
                                             m.NumeroRessource, true, GetTable(), e);
  s.IdentCalendrier =
      TraduireNumeroEnIdent(b->XiCalendrier(), m.NumeroCalendrier, false, GetTable(), e);
}

// --- Declarations.

const TDeclarationTableStockee& DeclarationLibelleCours() {
  // Built once, at the first call, and kept until the program ends, so the returned reference
  // stays valid. The lambda lets the creator be set on the declaration before it becomes const.
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"LIBELLECOURS", &TXiLibelleCours::ClasseStatique(),
                      &ConstruireForme<TNetLibelleCours>, {KVersionMP20, {}, KVersionMP20, {}});
    r.Createur = &CreateurMP<TGestionnaireArticlesInitiauxLibelleCours>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationMemoCours() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"MEMOCOURS", &TXiMemoCours::ClasseStatique(), &ConstruireForme<TNetMemoCours>,
                    {KVersionMP22, {}, {}, {}});
  return d;
}

const TDeclarationTableStockee& DeclarationPreselectionSemaine() {
  // The stored table name differs from the class name; the string is what ties the declaration to
  // the table.
  static const TDeclarationTableStockee d =
      DeclarerTable(u"PERIODEPERSONNALISEE", &TXiPreselectionSemaine::ClasseStatique(),
                    &ConstruireForme<TNetPreselectionSemaine>, {KVersionMP22, {}, {}, {}});
  return d;
}

const TDeclarationTableStockee& DeclarationPrecisionDroit() {
  // The only declaration of this unit that fills all four version fields.
  static const TDeclarationTableStockee d = DeclarerTable(
      u"PRECISIONDROIT", &TXiPrecisionDroit::ClasseStatique(), &ConstruireForme<TNetPrecisionDroit>,
      {KVersionMP20, KVersionMP20, KVersionMP20, KVersionMP20});
  return d;
}

const TDeclarationTableStockee& DeclarationPrefsOptim() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"PREFSOPTIM", &TXiPrefsOptim::ClasseStatique(),
                    &ConstruireForme<TNetPrefsOptim>, {KVersionMP20, {}, KVersionMP20, {}});
  return d;
}

const TDeclarationTableStockee& DeclarationPrioriteRessourceGroupeDeSalles() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"PRIORITERESSOURCEGROUPEDESALLES", &TXiPrioriteRessourceGroupeDeSalles::ClasseStatique(),
      &ConstruireForme<TNetPrioriteRessourceGroupeDeSalles>, {KVersionMP20, {}, KVersionMP20, {}});
  return d;
}

const TDeclarationTableStockee& DeclarationPublication() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"PUBLICATION", &TXiPublication::ClasseStatique(),
                    &ConstruireForme<TNetPublication>, {KVersionMP20, {}, KVersionMP20, {}});
  return d;
}

void AjouterDeclarationsMemosPublications(TListeDeclarationsTables& AListe) {
  // The list receives pointers, not copies. They stay valid because each declaration is a static
  // local of its function, built here if it was not already. Calling this twice on the same list
  // would append the seven tables twice.
  for (const TDeclarationTableStockee* d :
       {&DeclarationLibelleCours(), &DeclarationMemoCours(), &DeclarationPreselectionSemaine(),
        &DeclarationPrecisionDroit(), &DeclarationPrefsOptim(),
        &DeclarationPrioriteRessourceGroupeDeSalles(), &DeclarationPublication()})
    AListe.push_back(d);
}

}  // namespace tessaron
