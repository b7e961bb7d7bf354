// The verifier of the pupils' memberships of classes and class parts: the
// kind of resource, the part's class over the same days, the GAEV sister
// parts, the order of the dates, the school year, the pupil's presence in
// the establishment and the placeholder resources.
#include <algorithm>

#include "database/Ressources.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/life/ServiceSco_GestionRessourcesDEleve.h"
#include "school/interfaces/life/ServiceSco_RelationRessourceEleveSco.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/OutilsVerificateursPersonnes.h"
#include "school/verification/Ressources.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// The number and order of the %s in each text must match the value list of the Format call that
// uses it. A change to one of these texts has to be made in its check as well.
TS_RESOURCESTRING(RS_RREGenreIncorrect, u"GenreRessource incorrect");
TS_RESOURCESTRING(RS_RREPartieSansClasse,
                  u"Eleve dans une partie sans être dans la classe de la partie");
// The text takes two values, the pupil and the GAEV part, and ends on a colon because the check
// appends the names of the sister parts after formatting.
TS_RESOURCESTRING(RS_RREPartiesGAEV,
                  u"L'élève %s appartient en même temps à la partie GAEV %s "
                  u"et aux parties de la même partition : ");
TS_RESOURCESTRING(RS_RREDatesIncoherentes,
                  u"Date de relation incoherente : %s > %s -> %s %s %s %s");
TS_RESOURCESTRING(RS_RRESuppressionRelation, u"Suppression de la relation");
TS_RESOURCESTRING(RS_RREBorneHorsAnnee,
                  u"La relation possède au moins une borne hors de l'année scolaire (%s - %s)");
TS_RESOURCESTRING(RS_RREHorsAnnee, u"La relation est hors année scolaire (%s - %s)");
TS_RESOURCESTRING(RS_RREBornePresence,
                  u"La relation possède au moins une borne non compatible avec la présence de "
                  u"l'élève dans l'établissement Relation : (%s - %s), Présence : (%s - %s), "
                  u"Élève : %s");
// This text and the two after it take the same three values in the same order (pupil, start, end),
// so that one Format call can serve whichever is chosen.
TS_RESOURCESTRING(RS_RREClasseBidon, u"L'élève %s est présent dans la classe bidon du %s au %s.");
TS_RESOURCESTRING(RS_RREGroupeBidon, u"L'élève %s est présent dans le groupe bidon du %s au %s.");
TS_RESOURCESTRING(RS_RREPartieBidon,
                  u"L'élève %s est présent dans le partie de classe bidon du %s au %s.");

namespace {

// Bit flags, joined with | and tested with &: 1 is the start alone, 2 the end alone, 3 both
// bounds.
constexpr uint8_t TEDD_DateDebut = 1;
constexpr uint8_t TEDD_DateFin = 2;

// Shared helpers for the checks that write their own Corriger. The checks whose correction comes
// from a base class use the template below instead.
class TVerificationRelationRessourceEleve : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificationRelationRessourceEleve, TVerificationArticleSco)

 protected:
  // The cast is unchecked, so these checks may only run on the membership table, the one named in
  // the declaration at the end.
  TXiRelationRessourceEleve* Table() const {
    return static_cast<TXiRelationRessourceEleve*>(FXiObj);
  }
  bool Lire(uint32_t n, TypeRelationRessourceEleve& r) const { return Table()->Lire(n, r); }
  // Gives an empty name when the pupil's row cannot be read, so that the message can still be
  // built.
  UString NomEleve(uint32_t AEleve) const {
    TypeEleve e;
    return FBaseSco->XiEleve()->Lire(AEleve, e) ? NomEleveCourt(e) : UString();
  }
};

// The same helpers as above, with the base left open so that each check can choose the correction
// it inherits: one base for deletion, one for modification of the row.
template <class TBase>
class TVerificationRREModele : public TBase {
 protected:
  TXiRelationRessourceEleve* Table() const {
    // The this-> is required: FXiObj comes from a base that depends on TBase, and the compiler
    // does not look there for a bare name.
    return static_cast<TXiRelationRessourceEleve*>(this->FXiObj);
  }
  UString NomEleve(uint32_t AEleve) const {
    TypeEleve e;
    return this->FBaseSco->XiEleve()->Lire(AEleve, e) ? NomEleveCourt(e) : UString();
  }
};

// Only classes and class parts.
class TVerificateurGenreRessourceDeRelationRessourceEleve
    : public TVerificationRREModele<TVerificationArticleScoCorrectionSuppression> {
 public:
  TS_CLASSE(TVerificateurGenreRessourceDeRelationRessourceEleve,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeRelationRessourceEleve r;
    // A row that cannot be read raises no error, because AErreur has just been cleared.
    if (!Table()->Lire(n, r)) return;
    if (r.GenreRessource == TypeGenreRessource::Classe ||
        r.GenreRessource == TypeGenreRessource::PartieDivision)
      return;
    AErreur = GenerationErreurStandard(Charger(RS_RREGenreIncorrect), n);
  }
};

// The days in a part without being in its class: the pupil leaves the
// part over them.
class TVerificateurParenteRessourceDeRelationRessourceEleve
    : public TVerificationRelationRessourceEleve {
 public:
  TS_CLASSE(TVerificateurParenteRessourceDeRelationRessourceEleve,
            TVerificationRelationRessourceEleve)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeRelationRessourceEleve r;
    if (JoursHorsClasse(n, r).empty()) return;
    AErreur = GenerationErreurStandard(Charger(RS_RREPartieSansClasse), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeRelationRessourceEleve r;
    // The call also fills r, which the loop below needs. The whole list is worked out before the
    // first service call, so the loop no longer depends on rows that those calls may change. For a
    // row with nothing to correct the list is empty and the service is not asked to remove
    // anything.
    const std::vector<TJours> LJours = JoursHorsClasse(n, r);
    auto s = ServiceRequis<IServiceGestionRessourcesDeleve>(FBaseXi);
    for (const TJours& j : LJours)
      s->EnleverLEleveDeLaPartieEntreLesDates(r.NumeroEleve, r.NumeroRessource, j.Debut, j.Fin,
                                              true, false);
    AOptions.SetInterrompu(true);
  }

 private:
  // Starts from all the days of the part membership and takes away the days of each membership of
  // the part's class; what remains is the error. For example, a part held over days 1 to 30 with
  // its class held over days 10 to 20 leaves 1 to 9 and 21 to 30. An empty result means that the
  // class covers the part, or that the row is not a readable part membership.
  std::vector<TJours> JoursHorsClasse(uint32_t n, TypeRelationRessourceEleve& r) const {
    if (!Lire(n, r) || r.GenreRessource != TypeGenreRessource::PartieDivision) return {};
    TypePartieDeClasse p;
    // 0 stands both for a part that cannot be read and for a part without a class.
    const uint32_t LClasse =
        FBaseSco->XiPartieDeClasse()->Lire(r.NumeroRessource, p) ? p.NumeroClasse : 0;
    std::vector<TJours> LReste{JoursDe(r.DateDebut, r.DateFin)};
    // Dates in the wrong order cover no day, so nothing is reported here; the check on the order
    // of the dates deals with them.
    if (LReste.front().Debut > LReste.front().Fin) return {};
    // Without a class nothing can cover the part, so the whole period is at fault. Returning here
    // also keeps class number 0 out of the query below.
    if (LClasse == 0) return LReste;
    // The values listed are row numbers of memberships, hence the Lire on each. A pupil may have
    // several memberships of the same class in the period, and each one reduces the remainder
    // further.
    for (uint32_t k : Table()->ListerRelationsEleveRessourceSurPeriode(
             r.NumeroEleve, TypeGenreRessource::Classe, r.DateDebut, r.DateFin, LClasse)) {
      TypeRelationRessourceEleve c;
      if (Lire(k, c)) RetirerJours(LReste, JoursDe(c.DateDebut, c.DateFin));
    }
    return LReste;
  }
};

// A GAEV part and its sister parts at once: reported only.
class TVerificateurPresenceSimultanneeEleveDansPartiesGAEVSoeurs
    : public TVerificationRelationRessourceEleve {
 public:
  TS_CLASSE(TVerificateurPresenceSimultanneeEleveDansPartiesGAEVSoeurs,
            TVerificationRelationRessourceEleve)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeRelationRessourceEleve r;
    TypePartieDeClasse p;
    // The order of the tests matters: p may be used only once its Lire has succeeded, and
    // partition 0 is set aside before the GAEV question is asked.
    if (!Lire(n, r) || r.GenreRessource != TypeGenreRessource::PartieDivision ||
        !FBaseSco->XiPartieDeClasse()->Lire(r.NumeroRessource, p) || p.NumeroPartition == 0 ||
        !FBaseSco->XiPartition()->EstPartitionGaev(p.NumeroPartition))
      return;
    UString LSoeurs;
    // Here k is the number of a part, not of a membership row as in JoursHorsClasse. It is
    // therefore compared with r.NumeroRessource, to leave out the part being checked, and read
    // from the table of parts.
    for (uint32_t k : Table()->EnsembleRessourcesDEleveSurPeriode(
             TypeGenreRessource::PartieDivision, r.NumeroEleve, r.DateDebut, r.DateFin)) {
      TypePartieDeClasse s;
      if (k != r.NumeroRessource && FBaseSco->XiPartieDeClasse()->Lire(k, s) &&
          s.NumeroPartition == p.NumeroPartition)
        LSoeurs += s.Nom + u", ";
    }
    if (LSoeurs.empty()) return;
    AErreur = GenerationErreurStandard(
        Format(RS_RREPartiesGAEV, {NomEleve(r.NumeroEleve), p.Nom}) + LSoeurs, n);
  }
  // No row is touched; the pupil stays in all the parts and only the interruption is set.
  void Corriger(uint32_t, TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    AOptions.SetInterrompu(true);
  }
};

// A start after the end: the membership is destroyed through its
// service.
class TVerificateurCoherenceDateRelationRessource : public TVerificationRelationRessourceEleve {
 public:
  TS_CLASSE(TVerificateurCoherenceDateRelationRessource, TVerificationRelationRessourceEleve)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeRelationRessourceEleve r;
    // The comparison is strict, so a membership of a single day, with its start equal to its end,
    // is accepted.
    if (!Lire(n, r) || !(r.DateDebut > r.DateFin)) return;
    TypeEleve e;
    FBaseSco->XiEleve()->Lire(r.NumeroEleve, e);
    AErreur = GenerationErreurStandard(
        Format(RS_RREDatesIncoherentes, {DateCourte(r.DateDebut), DateCourte(r.DateFin),
                                         NomRessource(r), e.Nom, e.Prenom, e.Prenom2}),
        n);
  }
  // Unlike the other two Corriger of this document, this one returns with AErreur set: it then
  // holds the notice that the membership was deleted.
  void Corriger(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    ServiceRequis<IServiceRelationRessourceEleveSco>(FBaseXi)->Detruire(n);
    AErreur = Nouveau<TErreur>(Charger(RS_RRESuppressionRelation));
  }

 private:
  // A membership with dates in the wrong order may hold values outside the displayable range;
  // these are shown as "..." rather than converted.
  static UString DateCourte(double d) {
    return DateDansLimites(d) ? DateCourteEnChaine(d) : UString(u"...");
  }
  // The number has a meaning only together with the kind, which selects the table to read. Any
  // kind other than class or part is looked up among the groups, and a row that cannot be read
  // gives an empty name.
  UString NomRessource(const TypeRelationRessourceEleve& r) const {
    if (r.GenreRessource == TypeGenreRessource::Classe) {
      TypeClasse c;
      return FBaseSco->XiClasse()->Lire(r.NumeroRessource, c) ? c.Nom : UString();
    }
    if (r.GenreRessource == TypeGenreRessource::PartieDivision) {
      TypePartieDeClasse p;
      return FBaseSco->XiPartieDeClasse()->Lire(r.NumeroRessource, p) ? p.Nom : UString();
    }
    TypeGroupe g;
    return FBaseSco->XiGroupe()->Lire(r.NumeroRessource, g) ? g.NomMALVERO : UString();
  }
};

// Rules 5 and 8: the bounds outside the school year; with AEntiere only
// when the whole membership is outside it. 0 when none (or no such row).
uint8_t BornesHorsAnnee(TBaseXiSco* ABase, const TypeRelationRessourceEleve& r, bool AEntiere) {
  // The first and last days both belong to the year: a bound equal to p or d is not at fault.
  const double p = ABase->ParametresAnnee()->GetPremiereDate();
  const double d = ABase->ParametresAnnee()->GetDerniereDate();
  // With a year of days 100 to 400, a membership from 50 to 200 gives 1 without AEntiere and 0
  // with it, while one from 410 to 450 gives 3 either way. Once past this line at least one flag
  // is bound to be set, since a start after d or an end before p is itself a fault, so callers can
  // rely on 0 meaning "not outside".
  if (AEntiere && !(r.DateDebut > d || r.DateFin < p)) return 0;
  uint8_t f = 0;
  if (r.DateDebut < p || r.DateDebut > d) f |= TEDD_DateDebut;
  if (r.DateFin < p || r.DateFin > d) f |= TEDD_DateFin;
  return f;
}

// Each bound outside the year brought into it.
class TVerificateurDatesDeRelationDansAnneesScolaire
    : public TVerificationRREModele<TVerificationArticleScoCorrectionModification> {
 public:
  TS_CLASSE(TVerificateurDatesDeRelationDansAnneesScolaire,
            TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Cleared before the row is read, so that flags from an earlier row cannot remain when this
    // one is unreadable.
    FErreurs = 0;
    TypeRelationRessourceEleve r;
    if (!Table()->Lire(n, r)) return;
    FErreurs = BornesHorsAnnee(FBaseSco, r, false);
    if (FErreurs == 0) return;
    AErreur = GenerationErreurStandard(
        Format(RS_RREBorneHorsAnnee, {DateJMA(r.DateDebut), DateJMA(r.DateFin)}), n);
  }
  // Relies on the flags left by Tester, which must have run on this same object for this same row
  // just before. Bounds that were not flagged are left as they are.
  void CorrigerArticle(void* AArticle) override {
    auto& r = *static_cast<TypeRelationRessourceEleve*>(AArticle);
    const double p = FBaseSco->ParametresAnnee()->GetPremiereDate();
    const double d = FBaseSco->ParametresAnnee()->GetDerniereDate();
    // With a year of days 100 to 400, 50 becomes 100 and 450 becomes 400. A membership wholly
    // outside, such as 410 to 450, thus shrinks to the single day 400.
    auto LBorner = [&](TDateTime& ADate) {
      // A date of 0 is replaced by the current day before being limited; otherwise an empty end
      // date would fall back to the first day of the year. With today at 250 it becomes 250, with
      // today at 500 it becomes 400.
      if (ADate == 0) ADate = Jour(AujourdhuiModele());
      ADate = std::min(std::max(double(ADate), p), d);
    };
    if (FErreurs & TEDD_DateDebut) LBorner(r.DateDebut);
    if (FErreurs & TEDD_DateFin) LBorner(r.DateFin);
  }

 private:
  // Carries the bounds at fault from Tester to CorrigerArticle.
  uint8_t FErreurs = 0;
};

// Each bound outside the pupil's presence in the establishment brought
// into it.
class TVerificateurDatesDeRelationCoherencePresenceEtab
    : public TVerificationRREModele<TVerificationArticleScoCorrectionModification> {
 public:
  TS_CLASSE(TVerificateurDatesDeRelationCoherencePresenceEtab,
            TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    FErreurs = 0;
    TypeRelationRessourceEleve r;
    if (!Table()->Lire(n, r)) return;
    // The pupil is read into the field, not into a local, because CorrigerArticle needs the same
    // entry and exit dates.
    const bool LExiste = FBaseSco->XiEleve()->Lire(r.NumeroEleve, FEleve);
    // Entry and exit days both count as present, and an exit date of 0 means that the pupil has
    // not left. When the pupil's row is not found, neither bound can be valid and both flags are
    // set.
    auto LPresent = [&](double ADate) {
      return LExiste && ADate >= FEleve.DateEntreeEtablissement &&
             (FEleve.DateSortieEtablissement == 0 || ADate <= FEleve.DateSortieEtablissement);
    };
    if (!LPresent(r.DateDebut)) FErreurs |= TEDD_DateDebut;
    if (!LPresent(r.DateFin)) FErreurs |= TEDD_DateFin;
    if (FErreurs == 0) return;
    const UString LSortie = FEleve.DateSortieEtablissement == 0
                                ? UString(u"...")
                                : DateJMA(FEleve.DateSortieEtablissement);
    AErreur = GenerationErreurStandard(
        Format(RS_RREBornePresence,
               {DateJMA(r.DateDebut), DateJMA(r.DateFin), DateJMA(FEleve.DateEntreeEtablissement),
                LSortie, LExiste ? NomEleveCourt(FEleve) : UString()}),
        n);
  }
  void CorrigerArticle(void* AArticle) override {
    auto& r = *static_cast<TypeRelationRessourceEleve*>(AArticle);
    // The entry date is applied first and the exit date last, if there is one. With a presence of
    // days 120 to 300, a membership from 100 to 350 becomes 120 to 300; without an exit date the
    // end stays at 350.
    auto LDansPresence = [&](TDateTime& ADate) {
      ADate = std::max(double(ADate), double(FEleve.DateEntreeEtablissement));
      if (FEleve.DateSortieEtablissement != 0)
        ADate = std::min(double(ADate), double(FEleve.DateSortieEtablissement));
    };
    if (FErreurs & TEDD_DateDebut) LDansPresence(r.DateDebut);
    if (FErreurs & TEDD_DateFin) LDansPresence(r.DateFin);
  }

 private:
  uint8_t FErreurs = 0;
  // Filled by Tester and read by CorrigerArticle, so it is tied to the last row tested, as
  // FErreurs is.
  TypeEleve FEleve;
};

// A membership of a placeholder class, group or part.
class TVerificateurAucuneRessourceBidon
    : public TVerificationRREModele<TVerificationArticleScoCorrectionSuppression> {
 public:
  TS_CLASSE(TVerificateurAucuneRessourceBidon, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeRelationRessourceEleve r;
    if (!Table()->Lire(n, r)) return;
    // Serves both as the result of the search and as the text to show: it stays null when no
    // placeholder matches.
    const TChaineRessource* LTexte = nullptr;
    // The kind is compared along with the number because classes, groups and parts are numbered in
    // separate tables, where the same number can denote different resources.
    if (r.GenreRessource == TypeGenreRessource::Classe &&
        r.NumeroRessource == FBaseSco->XiClasse()->NumeroClasseVide())
      LTexte = &RS_RREClasseBidon;
    else if (r.GenreRessource == TypeGenreRessource::Groupe &&
             r.NumeroRessource == FBaseSco->XiGroupe()->NumeroGroupeVide())
      LTexte = &RS_RREGroupeBidon;
    else if (r.GenreRessource == TypeGenreRessource::PartieDivision &&
             r.NumeroRessource == FBaseSco->XiPartieDeClasse()->NumeroPartieVide())
      LTexte = &RS_RREPartieBidon;
    // The test on 0 keeps a membership without a resource from being reported should a placeholder
    // number itself be 0.
    if (LTexte == nullptr || r.NumeroRessource == 0) return;
    AErreur = GenerationErreurStandard(
        Format(*LTexte, {NomEleve(r.NumeroEleve), DateJMA(r.DateDebut), DateJMA(r.DateFin)}), n);
  }
};

// A membership sharing no day with the school year (single check only).
class TVerificateurRelationDansAnneesScolaire
    : public TVerificationRREModele<TVerificationArticleScoCorrectionSuppression> {
 public:
  TS_CLASSE(TVerificateurRelationDansAnneesScolaire, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeRelationRessourceEleve r;
    // Only whether the flags are 0 matters here. With a year of days 100 to 400, a membership from
    // 50 to 150 passes, although the check on the bounds reports its start.
    if (!Table()->Lire(n, r) || BornesHorsAnnee(FBaseSco, r, true) == 0) return;
    AErreur = GenerationErreurStandard(
        Format(RS_RREHorsAnnee, {DateJMA(r.DateDebut), DateJMA(r.DateFin)}), n);
  }
};

const TDeclarationVerificateur& VerificateurRelationRessourceEleve() {
  // Built on the first call and shared by all later ones, which get a reference to the same
  // object. TVerificateurRelationDansAnneesScolaire is deliberately not in this list: the check on
  // the bounds, which is, already reports such a membership and moves its dates into the year.
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationRessourceEleve",
      u"TXiRelationRessourceEleve",
      {Suppression(u"NumeroRessource"), Suppression(u"NumeroEleve")},
      {&FabriquerVerification<TVerificateurGenreRessourceDeRelationRessourceEleve>,
       &FabriquerVerification<TVerificateurParenteRessourceDeRelationRessourceEleve>,
       &FabriquerVerification<TVerificateurPresenceSimultanneeEleveDansPartiesGAEVSoeurs>,
       &FabriquerVerification<TVerificateurCoherenceDateRelationRessource>,
       &FabriquerVerification<TVerificateurDatesDeRelationDansAnneesScolaire>,
       &FabriquerVerification<TVerificateurDatesDeRelationCoherencePresenceEtab>,
       &FabriquerVerification<TVerificateurAucuneRessourceBidon>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationRessourceEleve);

}  // namespace

// These declarations stand outside the unnamed namespace but name classes inside it, which other
// source files cannot reach, so they have to stay in this file. Their first argument repeats the
// name given in the declaration above.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurRelationRessourceEleve,
                               VerifierAucuneRelationRessourceAvecRessourceBidon,
                               TVerificateurAucuneRessourceBidon);
TS_DECLARER_VERIFICATION_SEULE(TVerificateurRelationRessourceEleve,
                               VerifierBornesDeRelationRessourceEleve,
                               TVerificateurDatesDeRelationDansAnneesScolaire);
TS_DECLARER_VERIFICATION_SEULE(TVerificateurRelationRessourceEleve,
                               VerifierBornesDeRelationRessourceElevePresenceEtab,
                               TVerificateurDatesDeRelationCoherencePresenceEtab);
// The only place where this check is put to use; the other three single checks also belong to the
// full list.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurRelationRessourceEleve,
                               VerifierRelationRessourceEleveDansAnneeScolaire,
                               TVerificateurRelationDansAnneesScolaire);

}  // namespace tessaron
