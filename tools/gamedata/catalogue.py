"""Placeholder until the catalogue generator lands."""


def generate(gamedata, out):
    pass
